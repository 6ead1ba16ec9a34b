// The same frames drawn by a bare program: Xlib and GLX, no toolkit, the same window size,
// surface format, GL calls and display lists as the view. What our view is held against:
// frame_bench runs it beside the view and interleaves its rounds of frames with the view's.
#include "CountingAllocator.h"
#include "FrameSequence.h"
#include "support/ProcessStatus.h"

#include "core/Scene.h"
#include "gl/SceneGl.h"
#include "widgets/DesignScale.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace vimbrel;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    // baseline_gl --serve PER_ROUND ROUNDS [X Y]: draws round R of the sequence for each R
    // read from stdin and answers with its malloc calls and frame times, so that a caller can
    // interleave its own rounds with ours; the window's top-left corner at (X, Y).
    // baseline_gl --soak SECONDS: frames at the program's pace.
    const std::string mode = argc > 1 ? argv[1] : "";
    const int perRound = mode == "--serve" && argc > 3 ? std::atoi(argv[2]) : 0;
    const int rounds = perRound ? std::atoi(argv[3]) : 0;
    const int left = perRound && argc > 5 ? std::atoi(argv[4]) : 0;
    const int top = perRound && argc > 5 ? std::atoi(argv[5]) : 0;
    const int soakSeconds = mode == "--soak" && argc > 2 ? std::atoi(argv[2]) : 0;
    if (perRound <= 0 && soakSeconds <= 0) {
        std::fprintf(stderr, "usage: baseline_gl --serve PER_ROUND ROUNDS | --soak SECONDS\n");
        return 2;
    }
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
        XCreateWindow(display, RootWindow(display, visual->screen), left, top, width, height, 0,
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
    const std::vector<FrameParams> sequence =
        bench::frameSequence(std::size_t(std::max(perRound * rounds, 100)));
    auto draw = [&](const FrameParams& f) {
        scene_gl::setProjection(f);
        scene_gl::drawFrame(f, quadric, ball);
        glXSwapBuffers(display, window);
        glFlush();
    };
    for (int i = 0; i < 50; ++i)
        draw(sequence[i]);
    if (perRound > 0) {
        std::vector<double> times(static_cast<std::size_t>(perRound));
        std::printf("ready\n");
        std::fflush(stdout);
        for (int r; std::scanf("%d", &r) == 1 && r >= 0 && r < rounds;) {
            long mallocs = 0;
            for (int i = 0; i < perRound; ++i) {
                bench::mallocCount = 0;
                const auto t0 = Clock::now();
                bench::counting = true;
                draw(sequence[std::size_t(r) * std::size_t(perRound) + std::size_t(i)]);
                bench::counting = false;
                times[std::size_t(i)] =
                    std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                mallocs += bench::mallocCount;
            }
            std::printf("%ld", mallocs);
            for (double t : times)
                std::printf(" %.6f", t);
            std::printf("\n");
            std::fflush(stdout);
        }
    } else {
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
