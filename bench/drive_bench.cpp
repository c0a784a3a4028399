// How much faster than real time a level is driven headless: the autopilot drives each level to
// its end and the counters report simulated seconds per wall second.
#include <benchmark/benchmark.h>

#include "autopilot/DriveRunner.h"
#include "platform/core/Log.h"

namespace {

void BM_DriveLevel(benchmark::State& state) {
    tsim::DriveOptions options;
    options.level = static_cast<int>(state.range(0));
    options.autopilot = true;
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        const tsim::DriveResult r = tsim::DriveRunner::run(options);
        if (r.outcome != "completed") state.SkipWithError(("level ended " + r.outcome).c_str());
        simulated += r.simSeconds;
        wall += r.wallSeconds;
    }
    state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_DriveLevel)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
