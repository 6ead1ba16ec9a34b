// The desktop's own frames, for the page's tests to hold the browser's against: for each
// camera, the default run's first frame and its frame at rest, drawn by the desktop's GL
// code (gl/SceneGl) on a bare GLX window of the view's shown size with the view's viewport,
// written as PPM files. The run's figures are tests/default-run.json, which the build makes.
//   desktop_frames OUTPUT_FOLDER      (needs a display: the test command's Xvfb)
#include "support/FakeHost.h"

#include "core/Scene.h"
#include "gl/SceneGl.h"
#include "widgets/DesignScale.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace vimbrel;

namespace {

int pixels(int designPixels) {
    return int(std::lround(designPixels * designScale));
}

/// The back buffer's pixels, top row first, as binary PPM.
void writePpm(const std::string& name, int width, int height) {
    std::vector<unsigned char> rgb(std::size_t(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::ofstream out(name, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = height - 1; y >= 0; --y)
        out.write(reinterpret_cast<const char*>(&rgb[std::size_t(y) * width * 3]),
                  std::streamsize(width) * 3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktop_frames OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int width = pixels(viewShownWidth), height = pixels(viewShownHeight);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "desktop_frames: no display\n");
        return 1;
    }
    int attributes[] = {
        GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), attributes);
    if (!visual) return 1;
    XSetWindowAttributes wa{};
    wa.colormap =
        XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    wa.event_mask = ExposureMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, width, height, 0,
                      visual->depth, InputOutput, visual->visual, CWColormap | CWEventMask, &wa);
    XMapWindow(display, window);
    for (XEvent e;;) {
        XNextEvent(display, &e);
        if (e.type == Expose) break;
    }
    GLXContext context = glXCreateContext(display, visual, nullptr, True);
    glXMakeCurrent(display, window, context);
    GLUquadric* quadric = gluNewQuadric();
    scene_gl::setUpFixedState(pixels(viewDesignWidth), pixels(viewDesignHeight));

    std::ofstream json(folder + "/reference.json");
    json << "{\n  \"width\": " << width << ", \"height\": " << height << ",\n";
    const char* names[] = {"top", "ground", "ride"};
    for (int camera : {cameraTop, cameraGround, cameraRide}) {
        test::StartedProgram p;
        p.host.camera = camera; // as a user's click on the camera group
        p.run.setCamera(camera);
        auto draw = [&](const char* when) {
            scene_gl::setProjection(p.frame);
            scene_gl::drawFrame(p.frame, quadric, scene_gl::BallShape{});
            glFinish();
            writePpm(folder + "/" + names[camera] + "-" + when + ".ppm", width, height);
        };
        draw("start");
        p.run.goOrStop();
        for (int ticks = 0; p.host.enabled && ticks < 10000; ++ticks)
            p.run.tick();
        draw("rest");
    }
    json << "  \"cameras\": [\"top\", \"ground\", \"ride\"]\n}\n";
    gluDeleteQuadric(quadric);
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XCloseDisplay(display);
    return 0;
}
