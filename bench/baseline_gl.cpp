// The same frames drawn by a bare program: Xlib and GLX, no toolkit, the same window size,
// surface format, GL calls and display lists as the view. What our view is held against.
#include "CountingAllocator.h"
#include "FrameSequence.h"
#include "Stats.h"
#include "support/ProcessStatus.h"

#include "core/Scene.h"
#include "gl/SceneGl.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

using namespace vimbrel;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int soakSeconds = argc > 2 ? std::atoi(argv[2]) : 0;
    // The view's sizes: the window as shown, the viewport its designed outer size.
    auto pixels = [](int designPixels) { return int(std::lround(designPixels * designScale)); };
    const int width = pixels(viewShownWidth), height = pixels(viewShownHeight);
    const int viewportWidth = pixels(viewDesignWidth), viewportHeight = pixels(viewDesignHeight);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "baseline_gl: no display\n");
        return 1;
    }
    const int attributes[] = {GLX_X_RENDERABLE,
                              True,
                              GLX_DRAWABLE_TYPE,
                              GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER,
                              True,
                              GLX_RED_SIZE,
                              8,
                              GLX_GREEN_SIZE,
                              8,
                              GLX_BLUE_SIZE,
                              8,
                              GLX_DEPTH_SIZE,
                              24,
                              GLX_STENCIL_SIZE,
                              8,
                              None};
    int n = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &n);
    if (!configs || n == 0) return 1;
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, configs[0]);
    XSetWindowAttributes wa{};
    wa.colormap =
        XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    wa.event_mask = ExposureMask | StructureNotifyMask;
    Window window =
        XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, width, height, 0,
                      visual->depth, InputOutput, visual->visual, CWColormap | CWEventMask, &wa);
    XMapWindow(display, window);
    for (XEvent e;;) {
        XNextEvent(display, &e);
        if (e.type == Expose) break;
    }
    GLXContext context = glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, nullptr, True);
    glXMakeCurrent(display, window, context);
    using SwapInterval = int (*)(unsigned);
    if (auto swap = reinterpret_cast<SwapInterval>(
            glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA"))))
        swap(0); // as the view: presenting never waits for the display

    GLUquadric* quadric = gluNewQuadric();
    scene_gl::setUpFixedState(viewportWidth, viewportHeight);
    const scene_gl::BallShape ball;
    const std::vector<FrameParams> sequence = bench::frameSequence(count);
    auto draw = [&](const FrameParams& f) {
        scene_gl::setProjection(f);
        scene_gl::drawFrame(f, quadric, ball);
        glXSwapBuffers(display, window);
        glFlush();
    };
    for (int i = 0; i < 50; ++i)
        draw(sequence[i]);
    std::vector<double> times;
    times.reserve(sequence.size());
    long mallocs = 0;
    for (const FrameParams& f : sequence) {
        bench::mallocCount = 0;
        const auto t0 = Clock::now();
        bench::counting = true;
        draw(f);
        bench::counting = false;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        mallocs += bench::mallocCount;
    }
    bench::row("baseline: the same frame, bare GLX", bench::summarize(times), "ms");
    bench::row("baseline: malloc calls per frame", double(mallocs) / count, "calls");
    if (soakSeconds > 0) {
        // Frames at the program's pace, to tell the driver's own memory growth from ours.
        auto soak = [&](int seconds) {
            for (int i = 0; i < seconds * 100; ++i) {
                draw(sequence[i % sequence.size()]);
                std::this_thread::sleep_for(std::chrono::milliseconds(9));
            }
        };
        const int settle = std::min(10, soakSeconds / 2);
        soak(settle);
        const long settled = test::statusKb("VmRSS:");
        soak(soakSeconds - settle);
        std::printf("ROW|baseline: resident growth after the first %d s of a %d s soak|%ld|||KiB\n",
                    settle, soakSeconds, test::statusKb("VmRSS:") - settled);
    }
    glXMakeCurrent(display, None, nullptr);
    glXDestroyContext(display, context);
    XCloseDisplay(display);
    return 0;
}
