// Tick logic: one tick of a default run (physics step, readout texts, camera rig) with no
// drawing, in ns.
#include "Stats.h"
#include "support/FakeHost.h"

#include <benchmark/benchmark.h>

using namespace vimbrel;

static void TickLogic(benchmark::State& st) {
    test::StartedProgram p;
    p.host.recording = false;
    p.run.goOrStop();
    for (auto _ : st) {
        p.run.tick();
        if (!p.host.enabled) p.run.goOrStop(); // a run lasts 86 ticks; start the next
        benchmark::DoNotOptimize(p.frame);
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
    return bench::summarize(v).p99;
}

BENCHMARK(TickLogic)->Repetitions(30)->ComputeStatistics("p99", p99)->ReportAggregatesOnly();
BENCHMARK(CameraRig)->Repetitions(30)->ComputeStatistics("p99", p99)->ReportAggregatesOnly();
BENCHMARK_MAIN();
