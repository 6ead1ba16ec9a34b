#include "view/MainUnit.h"

#include "view/Scene.h"
#include "widgets/Design.h"
#include "widgets/ErrorBox.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QOpenGLContext>
#include <QWindow>

namespace vimbrel {

namespace {
void compileList(GLuint list, std::span<const Segment> segments) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_LINES);
    glColor3f(0.75f, 0.75f, 0.2f); // the grid's own colour, whatever is current
    for (const Segment& s : segments) {
        glVertex3f(s.from.x, s.from.y, s.from.z);
        glVertex3f(s.to.x, s.to.y, s.to.z);
    }
    glEnd();
    glEndList();
}
} // namespace

TFForm::TFForm(QWidget* owner) : TCGForm(owner) {
    setWindowTitle(QStringLiteral("Graphics"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setGeometry(designRect(14, 5, 1002, 613));
    guard([this] { FormCreate(this); });
}

void TFForm::FormCreate(QObject*) {
    createContext();
    quadric = gluNewQuadric();
    // The outer size at this moment, for good: moving or resizing never changes it.
    const qreal ratio = windowHandle() ? windowHandle()->devicePixelRatio() : 1.0;
    viewportWidth = qRound(frameGeometry().width() * ratio);
    viewportHeight = qRound(frameGeometry().height() * ratio);
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(0.5f, 0.5f, 0.85f, 0.0f);
    ballRad = 10;
    ballSlices = 15;
    ballStacks = 15;
    frame_.ballX = 0;
    frame_.ballY = 0;
    frame_.ballZ = 0;
    frame_.shadowX = 0;
    frame_.shadowY = 0;
    frame_.shadowZ = 1;
    gridFar = 100000;
    glLineWidth(2.2f);
    compileList(2, groundMarks());
    compileList(3, wallLines());
}

void TFForm::paintEvent(QPaintEvent*) {
    guard([this] { FormPaint(this); });
}

void TFForm::FormPaint(QObject*) {
    setProj();
    Nextframe();
}

void TFForm::remoteFrame(double eyeX, double eyeY, double eyeZ, double aimX, double aimY,
                         double aimZ, double ballX, double ballY, double ballZ, double shadowX,
                         double shadowY, double shadowZ) {
    frame_.eyeX = eyeX;
    frame_.eyeY = eyeY;
    frame_.eyeZ = eyeZ;
    frame_.aimX = aimX;
    frame_.aimY = aimY;
    frame_.aimZ = aimZ;
    frame_.ballX = ballX;
    frame_.ballY = ballY;
    frame_.ballZ = ballZ;
    frame_.shadowX = shadowX;
    frame_.shadowY = shadowY;
    frame_.shadowZ = shadowZ;
    setProj();
    Nextframe();
}

void TFForm::setProj() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Near 0 and far 1: every point in front of the eye lands at depth 1, so nothing is cut
    // by distance and drawing order alone decides what covers what.
    gluPerspective(100, 1.3, 0, 1);
    gluLookAt(frame_.eyeX, frame_.eyeY, frame_.eyeZ, frame_.aimX, frame_.aimY, frame_.aimZ, 0, 0,
              1);
    glMatrixMode(GL_MODELVIEW);
}

void TFForm::drawScene() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    for (const GroundField& g : groundFields) {
        glColor3f(g.red, g.green, g.blue);
        glRectf(g.x1, g.y1, g.x2, g.y2);
    }
    glCallList(2);
    glCallList(3);
    glColor3f(0, 0, 0); // shadow
    glPushMatrix();
    glTranslatef(float(frame_.shadowX), float(frame_.shadowY), float(frame_.shadowZ));
    gluDisk(quadric, 0, ballRad, 12, 1);
    glPopMatrix();
    glColor3f(0.5f, 0.99f, 0.3f); // ball
    glPushMatrix();
    glTranslatef(float(frame_.ballX), float(frame_.ballY), float(frame_.ballZ));
    gluSphere(quadric, ballRad, ballSlices, ballStacks);
    glPopMatrix();
}

void TFForm::Nextframe() {
    ++frames;
    drawScene();
    presentFrame();
    glFlush();
}

QImage TFForm::grabFrame() {
    if (!context()) return {};
    setProj();
    drawScene();
    glFinish();
    const qreal ratio = windowHandle()->devicePixelRatio();
    const int w = qRound(width() * ratio), h = qRound(height() * ratio);
    QImage image(w, h, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored();
}

QPointF TFForm::project(double x, double y, double z) const {
    GLdouble projection[16], model[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx, wy, wz;
    gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    const qreal ratio = windowHandle()->devicePixelRatio();
    return {wx, height() * ratio - wy};
}

} // namespace vimbrel
