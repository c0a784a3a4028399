// How much faster than real time a level is driven headless: the autopilot drives each level to
// its end and the counters report simulated seconds per wall second, for the whole run and for
// its frames alone (from the end of the first frame to the end of the run: without the load,
// with the teardown).
#include <benchmark/benchmark.h>

#include <chrono>

#include "autopilot/DriveRunner.h"
#include "platform/core/Log.h"

namespace {

void BM_DriveLevel(benchmark::State& state) {
    tsim::DriveOptions options;
    options.level = static_cast<int>(state.range(0));
    options.autopilot = true;
    using Clock = std::chrono::steady_clock;
    Clock::time_point firstFrameDone;
    bool first = true;
    options.afterEachFrame = [&](tsim::Engine&) {
        if (first) firstFrameDone = Clock::now();
        first = false;
    };
    double simulated = 0, wall = 0, frameWall = 0;
    for (auto _ : state) {
        first = true;
        const tsim::DriveResult r = tsim::DriveRunner::run(options);
        const Clock::time_point end = Clock::now();
        if (r.outcome != "completed") state.SkipWithError(("level ended " + r.outcome).c_str());
        simulated += r.simSeconds;
        wall += r.wallSeconds;
        frameWall += std::chrono::duration<double>(end - firstFrameDone).count();
    }
    state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
    state.counters["frames_times_real_time"] = frameWall > 0 ? simulated / frameWall : 0;
}
BENCHMARK(BM_DriveLevel)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
