#include "view/ViewWindow.h"

#include "core/Scene.h"
#include "gl/SceneGl.h"
#include "widgets/Design.h"
#include "widgets/ErrorBox.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWindow>

namespace vimbrel {

ViewWindow::ViewWindow(QWidget* owner) : GlSurface(owner) {
    //: The 3D view window's title
    setWindowTitle(tr("Graphics"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setGeometry(designRect(14, 5, viewDesignWidth, viewDesignHeight));
    guard([this] { setUpGl(this); });
}

void ViewWindow::QuadricDeleter::operator()(GLUquadric* q) const {
    gluDeleteQuadric(q);
}

void ViewWindow::setUpGl(QObject*) {
    createContext();
    // Made now: its outer rectangle, frame included where the system has framed it already
    // (Windows), is the designed one.
    placeOuterRect(this, QRect(14, 5, viewDesignWidth, viewDesignHeight));
    quadric.reset(gluNewQuadric());
    // The outer size at this moment, for good: moving or resizing never changes it.
    const qreal ratio = windowHandle() ? windowHandle()->devicePixelRatio() : 1.0;
    const QSize outer = inDevicePixels(QSize(viewDesignWidth, viewDesignHeight), ratio);
    viewportWidth = outer.width();
    viewportHeight = outer.height();
    // Viewport, clear colour, line width 2.2, and the grid compiled into lists 2 and 3.
    scene_gl::setUpFixedState(viewportWidth, viewportHeight);
    ball = scene_gl::BallShape{10, 15, 15};
    frame_.setAtViewCreation();
}

void ViewWindow::paintEvent(QPaintEvent*) {
    guard([this] { paintFrame(this); });
}

void ViewWindow::paintFrame(QObject*) {
    makeCurrent();
    applyProjection();
    drawFrame();
}

void ViewWindow::showFrame() {
    // Measured: Mesa's software driver takes megabytes more memory with every frame drawn to
    // a hidden window (about 1.5 GB in a few seconds). A hidden or minimised view draws
    // nothing; showing it again repaints the current frame.
    if (!exposed()) return;
    makeCurrent();
    applyProjection();
    drawFrame();
}

void ViewWindow::applyProjection() {
    scene_gl::setProjection(frame_);
}

void ViewWindow::drawScene() {
    scene_gl::drawFrame(frame_, quadric.get(), ball);
}

void ViewWindow::drawFrame() {
    ++frames;
    drawScene();
    presentFrame();
    glFlush();
}

QImage ViewWindow::grabFrame() {
    if (!hasContext()) return {};
    makeCurrent();
    applyProjection();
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

QPointF ViewWindow::project(double x, double y, double z) const {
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
