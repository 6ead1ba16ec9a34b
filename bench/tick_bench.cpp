// Tick logic: one tick of a default run (physics step, readout texts, camera rig) with no
// drawing, in ns.
#include "FrameSequence.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace vimbrel;

static void TickLogic(benchmark::State& st) {
    RunState s;
    FrameParams f;
    bench::NullHost host;
    BallRun run(s, f, host);
    startUpConstants(s);
    run.startUpBall();
    run.Button1Click();
    for (auto _ : st) {
        run.Timer1Timer();
        if (!host.enabled) run.Button1Click(); // a run lasts 86 ticks; start the next
        benchmark::DoNotOptimize(f);
    }
}

static void CameraRig(benchmark::State& st) {
    RunState s;
    s.startHt = 50;
    FrameParams f;
    f.ballZ = 500;
    int cam = 0;
    for (auto _ : st) {
        s.camMode = cam;
        cam = (cam + 1) % 3;
        placeCamera(s, f);
        benchmark::DoNotOptimize(f);
    }
}

static double p99(const std::vector<double>& v) {
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, std::size_t(sorted.size() * 0.99))];
}

BENCHMARK(TickLogic)->Repetitions(30)->ComputeStatistics("p99", p99)->ReportAggregatesOnly();
BENCHMARK(CameraRig)->Repetitions(30)->ComputeStatistics("p99", p99)->ReportAggregatesOnly();
BENCHMARK_MAIN();
