// The real program under measurement: frames drawn by the view, the pace of a run driven by
// its timer, start-up time, memory and the stalls of Go and Stop with Sound. Counts C++
// allocations (operator new) and C heap allocations (malloc and friends) while frames are drawn.
#include "CountingAllocator.h"
#include "FrameSequence.h"
#include "Stats.h"
#include "support/ProcessStatus.h"
#include "support/StallMeter.h"
#include "support/WindowAccess.h"

#include "control/ControlWindow.h"
#include "control/Program.h"
#include "view/ViewWindow.h"
#include "widgets/EditCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

using namespace vimbrel;
using namespace vimbrel::test;
using bench::counting;
using bench::mallocCount;
using bench::newCount;
using Clock = std::chrono::steady_clock;

namespace {

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Runs the event loop for `ms` as the program's own loop does. (QTest::qWait sleeps 10 ms
/// between rounds of events, which would hold back the ticks it is meant to measure.)
void runLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void startAndWait() {
    startProgram();
    (void)QTest::qWaitForWindowExposed(&form());
    (void)QTest::qWaitForWindowExposed(&view());
    runLoop(200);
}

/// A zero-gravity run lasts until stopped, as a user would start it: typing 0 g.
void startEndlessRun() {
    controls().gravityBox->setText(QStringLiteral("0"));
    emit controls().gravityBox->lineEdit()->textEdited(QStringLiteral("0"));
}

constexpr int framesPerRound = 100;

/// The bare GLX program, run beside us on the same cores: it draws a round of the same frames
/// each time it is asked.
class Baseline {
public:
    /// Its window's top-left corner at (x, y) [X pixels].
    Baseline(int rounds, int x, int y) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0) return;
        if (pipe(fromChild) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        const std::string path =
            QCoreApplication::applicationDirPath().toStdString() + "/baseline_gl";
        std::string perRound = std::to_string(framesPerRound), count = std::to_string(rounds),
                    left = std::to_string(x), top = std::to_string(y);
        char serve[] = "--serve";
        char* argv[] = {const_cast<char*>(path.c_str()),
                        serve,
                        perRound.data(),
                        count.data(),
                        left.data(),
                        top.data(),
                        nullptr};
        const bool spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        to = fdopen(toChild[1], "w");
        from = fdopen(fromChild[0], "r");
        if (!spawned) pid = -1;
        char ready[8] = {};
        started = spawned && to && from && std::fscanf(from, "%7s", ready) == 1 &&
                  !std::strcmp(ready, "ready");
    }
    ~Baseline() {
        if (to) std::fclose(to); // its end of input: it exits
        if (from) std::fclose(from);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
    bool started = false;

    /// Has it draw round r; its frame times [ms] are appended to times. False once it is gone.
    bool round(int r, std::vector<double>& times, long& mallocs) {
        std::fprintf(to, "%d\n", r);
        std::fflush(to);
        long m = 0;
        if (std::fscanf(from, "%ld", &m) != 1) return false;
        mallocs += m;
        for (int i = 0; i < framesPerRound; ++i) {
            double t = 0;
            if (std::fscanf(from, "%lf", &t) != 1) return false;
            times.push_back(t);
        }
        return true;
    }

private:
    pid_t pid = -1;
    FILE* to = nullptr;
    FILE* from = nullptr;
};

/// CPU time [ms] and times scheduled, so far, of this process's threads named `name`.
struct ThreadRun {
    double ms = 0, slices = 0;
};
ThreadRun threadRun(const char* name) {
    ThreadRun sum;
    const std::filesystem::path tasks = "/proc/self/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream comm(task.path() / "comm");
        std::string threadName;
        std::getline(comm, threadName);
        if (threadName != name) continue;
        std::ifstream stat(task.path() / "schedstat"); // on CPU [ns], waiting [ns], slices
        double onCpu = 0, waiting = 0, slices = 0;
        stat >> onCpu >> waiting >> slices;
        sum.ms += onCpu / 1e6;
        sum.slices += slices;
    }
    return sum;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return bench::quantile(v, 0.5);
}

/// The view's showFrame against the bare program, in alternate rounds of the same frames:
/// the load of a shared machine changes over seconds, so only the ratio within a round, where
/// both met the same load, tells the two apart. Calibrating, a second bare program takes the
/// view's place: how far the measure itself moves a ratio that must be 1.
int frames(int rounds, bool calibrate) {
    startAndWait();
    struct ShutDown {
        ~ShutDown() { shutDownProgram(); } // on every way out, or the exit reads as a lost display
    } shutDown;
    // A window pays for presenting only what of it is visible: neither may cover the other,
    // and the control window, which covers the view's lower edge, goes below it.
    const QRect shown = view().frameGeometry();
    form().move(0, shown.bottom() + 40);
    runLoop(100);
    const int x = shown.right() + 40;
    if (x + shown.width() > view().screen()->geometry().width())
        std::fprintf(stderr,
                     "frame_bench: the screen is too narrow for the two windows side by side\n");
    Baseline bare(rounds, x, 0);
    std::optional<Baseline> second;
    if (calibrate) second.emplace(rounds, 0, 0); // over the view, which draws nothing then
    if (!bare.started || (second && !second->started)) {
        std::fprintf(stderr, "frame_bench: baseline_gl did not start\n");
        return 1;
    }
    const std::vector<FrameParams> sequence = bench::frameSequence(rounds * framesPerRound);
    for (int warm = 0; warm < 50; ++warm) {
        view().frame() = sequence[warm];
        view().showFrame();
    }
    std::vector<double> viewTimes, bareTimes, ratios, viewRound, bareRound;
    viewTimes.reserve(sequence.size());
    bareTimes.reserve(sequence.size());
    viewRound.reserve(framesPerRound);
    bareRound.reserve(framesPerRound);
    long news = 0, mallocs = 0, bareMallocs = 0;
    const long drawnBefore = view().framesDrawn();
    // Qt reads the X connection on a thread of its own, which wakes for every reply the
    // driver waits for and hands it over: the toolkit's share of a frame.
    ThreadRun reader;
    auto drawViewRound = [&](int r) {
        const ThreadRun before = threadRun("QXcbEventQueue");
        viewRound.clear();
        if (second) return second->round(r, viewRound, bareMallocs);
        for (int i = 0; i < framesPerRound; ++i) {
            const FrameParams& f =
                sequence[std::size_t(r) * std::size_t(framesPerRound) + std::size_t(i)];
            newCount = 0;
            mallocCount = 0;
            const auto t0 = Clock::now();
            counting = true;
            view().frame() = f; // as the control side writes it in place
            view().showFrame();
            counting = false;
            viewRound.push_back(ms(Clock::now() - t0));
            news += newCount;
            mallocs += mallocCount;
        }
        const ThreadRun after = threadRun("QXcbEventQueue");
        reader.ms += after.ms - before.ms;
        reader.slices += after.slices - before.slices;
        return true;
    };
    for (int r = 0; r < rounds; ++r) {
        bareRound.clear();
        // Who goes first alternates, so that a load that grows or fades within a round weighs
        // on both alike.
        const bool drawn = r % 2 ? bare.round(r, bareRound, bareMallocs) && drawViewRound(r)
                                 : drawViewRound(r) && bare.round(r, bareRound, bareMallocs);
        if (!drawn) {
            std::fprintf(stderr, "frame_bench: baseline_gl stopped answering\n");
            return 1;
        }
        QCoreApplication::processEvents(); // what the event loop does between ticks
        ratios.push_back(median(viewRound) / median(bareRound));
        viewTimes.insert(viewTimes.end(), viewRound.begin(), viewRound.end());
        bareTimes.insert(bareTimes.end(), bareRound.begin(), bareRound.end());
        if (std::getenv("BENCH_ROUNDS"))
            std::fprintf(stderr, "round %d: %.4f / %.4f ms = %.4f\n", r, median(viewRound),
                         median(bareRound), ratios.back());
    }
    auto ratioRows = [&] {
        const std::string ratio = calibrate ? "bare / bare" : "frame / baseline";
        std::sort(ratios.begin(), ratios.end());
        const std::string name = ratio + ": median of " + std::to_string(rounds) +
                                 " interleaved rounds' ratios of " +
                                 std::to_string(framesPerRound) + " frames";
        bench::row(name.c_str(), bench::quantile(ratios, 0.5), "ratio");
        std::printf("ROW|%s: those rounds' interquartile range|%.3f–%.3f|||ratio\n", ratio.c_str(),
                    bench::quantile(ratios, 0.25), bench::quantile(ratios, 0.75));
        std::printf("ROW|%s: those rounds' min–max|%.3f–%.3f|||ratio\n", ratio.c_str(),
                    ratios.front(), ratios.back());
    };
    if (calibrate) {
        ratioRows();
        return 0;
    }
    if (view().framesDrawn() - drawnBefore != long(viewTimes.size())) {
        std::fprintf(stderr, "frame_bench: the view was not on screen, so it drew nothing\n");
        return 1;
    }
    const double count = double(viewTimes.size());
    bench::row("frame: remoteFrame on the view", bench::summarize(viewTimes), "ms");
    bench::row("frame: operator new calls per frame", double(news) / count, "calls");
    bench::row("frame: malloc calls per frame (all libraries)", double(mallocs) / count, "calls");
    bench::row("frame: the toolkit's X reader thread, CPU per frame", reader.ms / count, "ms");
    bench::row("frame: the toolkit's X reader thread, wake-ups per frame", reader.slices / count,
               "wake-ups");
    bench::row("baseline: the same frame, bare GLX", bench::summarize(bareTimes), "ms");
    bench::row("baseline: malloc calls per frame", double(bareMallocs) / count, "calls");
    ratioRows();
    return 0;
}

int pace(int seconds) {
    startAndWait();
    // Stamped when the timer's event is dispatched, before the tick's own work.
    struct Stamp : QObject {
        std::vector<Clock::time_point> ticks;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Timer) ticks.push_back(Clock::now());
            return false;
        }
    } stamp;
    stamp.ticks.reserve(seconds * 200);
    controls().tickTimer.watchEvents(&stamp);
    std::vector<Clock::time_point>& ticks = stamp.ticks;
    startEndlessRun();
    runLoop(seconds * 1000);
    std::vector<double> intervals;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        intervals.push_back(ms(ticks[i] - ticks[i - 1]));
    const double span = std::chrono::duration<double>(ticks.back() - ticks.front()).count();
    if (std::getenv("BENCH_INTERVALS"))
        for (double i : intervals)
            std::fprintf(stderr, "%.2f\n", i);
    bench::row("pace: ticks per second (100 asked)", double(ticks.size() - 1) / span, "1/s");
    bench::row("pace: tick-to-tick interval", bench::summarize(intervals), "ms");
    shutDownProgram();
    return 0;
}

int memory(int seconds) {
    startAndWait();
    const long afterStart = test::statusKb("VmHWM:");
    startEndlessRun();
    // The first seconds of a run warm caches of the toolkit and the driver once.
    const int settle = std::min(10, seconds / 2);
    runLoop(settle * 1000);
    const long settled = test::statusKb("VmRSS:");
    runLoop((seconds - settle) * 1000);
    const long afterRun = test::statusKb("VmHWM:");
    std::printf("ROW|memory: resident growth after the first %d s of the run|%ld|||KiB\n", settle,
                test::statusKb("VmRSS:") - settled);
    std::printf("ROW|memory: peak resident after start-up|%ld|||KiB\n", afterStart);
    std::printf("ROW|memory: peak resident after a %d s run|%ld|||KiB\n", seconds, afterRun);
    std::printf("ROW|memory: growth during the run|%ld|||KiB\n", afterRun - afterStart);
    shutDownProgram();
    return 0;
}

/// Go and Stop with Sound ticked, `pairs` times, each run long enough for its first bounce
/// sound; the longest stall of the event loop in each pair. Needs a sound server.
int stalls(int pairs) {
    startAndWait();
    controls().soundBox->setChecked(true);
    test::StallMeter meter;
    std::vector<double> longest;
    const auto t0 = Clock::now();
    for (int i = 0; i < pairs; ++i) {
        meter.restart();
        controls().goButton->click(); // Go
        runLoop(300);                 // the first bounce comes about 200 ms after Go
        controls().goButton->click(); // Stop
        runLoop(50);
        longest.push_back(meter.longestMs());
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const std::string name =
        "sound: longest stall in a Go/Stop pair with Sound (" + std::to_string(pairs) + " pairs)";
    bench::row(name.c_str(), bench::summarize(longest), "ms");
    bench::row("sound: time for those pairs (0.35 s of run each)", seconds, "s");
    shutDownProgram();
    return 0;
}

/// The child of a start-up measure: times since the parent spawned it.
int startupChild() {
    const long long t0 = std::atoll(std::getenv("VIMBREL_T0"));
    auto since = [t0](Clock::time_point t) {
        return double(t.time_since_epoch().count() - t0) / 1e6;
    };
    startProgram();
    const double endOfStartUp = since(Clock::now());
    (void)QTest::qWaitFor([] { return view().firstPresented() != Clock::time_point{}; }, 5000);
    std::printf("%.3f %.3f\n", since(view().firstPresented()), endOfStartUp);
    std::fflush(stdout);
    std::_Exit(0);
}

int startup(const char* self, int runs) {
    std::vector<double> first, end;
    for (int i = 0; i < runs; ++i) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0) return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
        const std::string t0 =
            "VIMBREL_T0=" + std::to_string(Clock::now().time_since_epoch().count());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            env.emplace_back(*e);
        env.push_back(t0);
        std::vector<char*> envp;
        envp.reserve(env.size() + 1);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        char arg1[] = "--startup-child";
        char* argv[] = {const_cast<char*>(self), arg1, nullptr};
        pid_t pid;
        if (posix_spawn(&pid, self, &actions, nullptr, argv, envp.data()) != 0) return 1;
        close(pipeFd[1]);
        char buf[128] = {};
        const ssize_t n = read(pipeFd[0], buf, sizeof buf - 1);
        close(pipeFd[0]);
        waitpid(pid, nullptr, 0);
        double a = 0, b = 0;
        if (n > 0 && std::sscanf(buf, "%lf %lf", &a, &b) == 2) {
            first.push_back(a);
            end.push_back(b);
        }
    }
    if (first.empty()) return 1;
    bench::row("start-up: to the first presented frame", bench::summarize(first), "ms");
    bench::row("start-up: to the end of start-up", bench::summarize(end), "ms");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--startup") return startup(argv[0], argc > 2 ? std::atoi(argv[2]) : 10);
    QApplication app(argc, argv);
    const int n = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "--frames") return frames(n ? n : 40, false);
    if (mode == "--calibrate") return frames(n ? n : 40, true);
    if (mode == "--pace") return pace(n ? n : 5);
    if (mode == "--memory") return memory(n ? n : 60);
    if (mode == "--stalls") return stalls(n ? n : 100);
    if (mode == "--startup-child") return startupChild();
    std::fprintf(stderr, "usage: frame_bench --frames ROUNDS | --calibrate ROUNDS | --pace S | "
                         "--memory S | --startup RUNS "
                         "| --stalls PAIRS\n");
    return 2;
}
