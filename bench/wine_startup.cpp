// Start-up of Windows programs under Wine, as a user sees it: from starting `wine PROGRAM` in
// its folder to its window shown on the X display (viewable, with its title), in rounds that
// take the programs in turn, who goes first alternating. The program is ended once its window
// is there, and its window gone before the next start.
//   wine_startup RUNS [--before COMMAND] ROW TITLE FOLDER PROGRAM [ROW TITLE FOLDER PROGRAM...]
// COMMAND (a shell command) runs before each start, untimed: e.g. ending Wine's server, for a
// start that brings it up.
#include "Stats.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string row, title, folder, exe;
    std::vector<double> ms;
};

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // windows come and go between the listing and the question
}

// The process of a viewable window titled TITLE..., at the top level or one below (a window
// manager's frame); 0 for none, -1 for one without a process id.
long shownBy(Display* display, Window parent, const std::string& title, int depth = 0) {
    Window root, up, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &n)) return 0;
    long found = 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strncmp(name, title.c_str(), title.size()) == 0) {
                found = -1;
                Atom type;
                int format;
                unsigned long items, after;
                unsigned char* pid = nullptr;
                if (XGetWindowProperty(
                        display, children[i], XInternAtom(display, "_NET_WM_PID", False), 0, 1,
                        False, XA_CARDINAL, &type, &format, &items, &after, &pid) == Success &&
                    pid) {
                    if (items == 1) found = *reinterpret_cast<long*>(pid);
                    XFree(pid);
                }
            }
            XFree(name);
        }
        if (!found && depth == 0) found = shownBy(display, children[i], title, 1);
    }
    if (children) XFree(children);
    return found;
}

bool waitFor(auto done, std::chrono::milliseconds bound) {
    const auto end = Clock::now() + bound;
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// One start: its time in ms, or a negative number when the window did not come.
double startOnce(Display* display, const Program& p) {
    const Window root = DefaultRootWindow(display);
    const auto t0 = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        if (chdir(p.folder.c_str()) != 0) _exit(127);
        execlp("wine", "wine", p.exe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(child, child);
    long pid = 0;
    const bool shown = waitFor(
        [&] {
            pid = shownBy(display, root, p.title);
            return pid != 0 || waitpid(child, nullptr, WNOHANG) == child;
        },
        std::chrono::seconds(60));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (pid > 0) kill(pid_t(pid), SIGKILL);
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Gone before the next start, which must not find this one's window.
    (void)waitFor([&] { return shownBy(display, root, p.title) == 0; }, std::chrono::seconds(10));
    return shown && pid != 0 ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: wine_startup RUNS [--before COMMAND] ROW TITLE FOLDER "
                             "PROGRAM...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    int a = 2;
    std::string before;
    if (std::strcmp(argv[a], "--before") == 0) {
        before = argv[a + 1];
        a += 2;
    }
    std::vector<Program> programs;
    for (; a + 3 < argc; a += 4)
        programs.push_back({argv[a], argv[a + 1], argv[a + 2], argv[a + 3], {}});
    Display* display = XOpenDisplay(nullptr);
    if (!display || programs.empty()) return 2;
    XSetErrorHandler(ignoreErrors);
    for (int round = 0; round < runs; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Program& p = programs[(i + std::size_t(round)) % programs.size()];
            if (!before.empty() && std::system(before.c_str()) != 0) return 1;
            const double ms = startOnce(display, p);
            if (ms < 0) {
                std::fprintf(stderr, "wine_startup: no window \"%s\" from %s\n", p.title.c_str(),
                             p.exe.c_str());
                return 1;
            }
            p.ms.push_back(ms);
        }
    }
    for (const Program& p : programs)
        vimbrel::bench::row(p.row.c_str(), vimbrel::bench::summarize(p.ms), "ms");
    XCloseDisplay(display);
    return 0;
}
