// The real program under measurement: frames drawn by the view, the pace of a run driven by
// its timer, start-up time, memory and the stalls of Go and Stop with Sound. Counts C++
// allocations (operator new) and C heap allocations (malloc and friends) while frames are drawn.
#include "CountingAllocator.h"
#include "FrameSequence.h"
#include "Stats.h"
#include "support/ProcessStatus.h"
#include "support/StallMeter.h"
#include "support/WindowAccess.h"

#include "control/Program.h"
#include "control/Unit1.h"
#include "view/MainUnit.h"
#include "widgets/EditCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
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
    controls().ComboBox1->setText(QStringLiteral("0"));
    emit controls().ComboBox1->lineEdit()->textEdited(QStringLiteral("0"));
}

int frames(int count) {
    startAndWait();
    const std::vector<FrameParams> sequence = bench::frameSequence(count);
    std::vector<double> times;
    times.reserve(count);
    for (int warm = 0; warm < 50; ++warm) {
        view().frame() = sequence[warm];
        view().remoteFrame();
    }
    long news = 0, mallocs = 0;
    for (const FrameParams& f : sequence) {
        newCount = 0;
        mallocCount = 0;
        const auto t0 = Clock::now();
        counting = true;
        view().frame() = f; // as the control side writes it in place
        view().remoteFrame();
        counting = false;
        times.push_back(ms(Clock::now() - t0));
        news += newCount;
        mallocs += mallocCount;
    }
    bench::row("frame: remoteFrame on the view", bench::summarize(times), "ms");
    bench::row("frame: operator new calls per frame", double(news) / count, "calls");
    bench::row("frame: malloc calls per frame (all libraries)", double(mallocs) / count, "calls");
    shutDownProgram();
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
    controls().Timer1.watchEvents(&stamp);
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
    controls().SoundCheckBox->setChecked(true);
    test::StallMeter meter;
    std::vector<double> longest;
    const auto t0 = Clock::now();
    for (int i = 0; i < pairs; ++i) {
        meter.restart();
        controls().Button1->click(); // Go
        runLoop(300);                // the first bounce comes about 200 ms after Go
        controls().Button1->click(); // Stop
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
    if (mode == "--frames") return frames(n ? n : 1000);
    if (mode == "--pace") return pace(n ? n : 5);
    if (mode == "--memory") return memory(n ? n : 60);
    if (mode == "--stalls") return stalls(n ? n : 100);
    if (mode == "--startup-child") return startupChild();
    std::fprintf(stderr, "usage: frame_bench --frames N | --pace S | --memory S | --startup RUNS "
                         "| --stalls PAIRS\n");
    return 2;
}
