#include "gl/SceneGl.h"

#include "core/Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace vimbrel::scene_gl {

namespace {
void setColour(const Colour& c) {
    glColor3f(float(c.red), float(c.green), float(c.blue));
}

void compileList(GLuint list, std::span<const Segment> segments) {
    glNewList(list, GL_COMPILE);
    glBegin(GL_LINES);
    setColour(gridColour); // the grid's own colour, whatever is current
    for (const Segment& s : segments) {
        glVertex3f(s.from.x, s.from.y, s.from.z);
        glVertex3f(s.to.x, s.to.y, s.to.z);
    }
    glEnd();
    glEndList();
}
} // namespace

void setUpFixedState(int viewportWidth, int viewportHeight) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    // Opaque: a compositor that honours alpha would show a see-through sky as white.
    glClearColor(float(skyColour.red), float(skyColour.green), float(skyColour.blue), 1.0f);
    glLineWidth(2.2f);
    compileList(groundMarksList, groundMarks());
    compileList(wallLinesList, wallLines());
}

void setProjection(const FrameParams& f) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Near 0 and far 1: every point in front of the eye lands at depth 1, so nothing is cut
    // by distance and drawing order alone decides what covers what.
    gluPerspective(100, 1.3, 0, 1);
    gluLookAt(f.eyeX, f.eyeY, f.eyeZ, f.aimX, f.aimY, f.aimZ, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
}

void drawFrame(const FrameParams& f, GLUquadric* quadric, const BallShape& ball) {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    for (const GroundField& g : groundFields) {
        setColour(g.colour);
        glRectf(g.x1, g.y1, g.x2, g.y2);
    }
    glCallList(groundMarksList);
    glCallList(wallLinesList);
    setColour(shadowColour);
    glPushMatrix();
    glTranslatef(float(f.shadowX), float(f.shadowY), float(f.shadowZ));
    gluDisk(quadric, 0, ball.radius, 12, 1);
    glPopMatrix();
    setColour(ballColour);
    glPushMatrix();
    glTranslatef(float(f.ballX), float(f.ballY), float(f.ballZ));
    gluSphere(quadric, ball.radius, ball.slices, ball.stacks);
    glPopMatrix();
}

} // namespace vimbrel::scene_gl
