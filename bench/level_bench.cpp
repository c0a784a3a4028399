// How long a level takes to load: the route builder writing the level's scene document, and
// the whole load (route file read, document built, objects made and woken), per level.
//   ./build/release/bench/tsim_bench --benchmark_filter=Level
#include <benchmark/benchmark.h>

#include <string>

#include "QuietLog.h"
#include "autopilot/DriveRunner.h"
#include "frontend/Loading_Script.h"
#include "levels/LevelBuilder.h"
#include "levels/LevelScenes.h"
#include "levels/RouteReader.h"
#include "levels/ThrottleModel.h"
#include "platform/content/Content.h"
#include "platform/content/ContentReport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/ResetGameState.h"

namespace tsim {
namespace {

// Route file to scene document, without making any object.
void BM_LevelDocument(benchmark::State& state) {
    QuietLog quiet;
    setContentDirectory("content");
    const int level = static_cast<int>(state.range(0));
    const std::string path = LevelScenes::routeFile(level);
    ContentReport report;
    const auto route = RouteReader::readFile(path, report);
    if (!route) {
        state.SkipWithError(("no route file " + path).c_str());
        return;
    }
    for (auto _ : state) {
        ContentReport built;
        benchmark::DoNotOptimize(LevelBuilder::build(*route, built, path));
    }
}
BENCHMARK(BM_LevelDocument)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

// The level scene loaded as a drive loads it; the engine's teardown is not counted.
void BM_LevelLoad(benchmark::State& state) {
    QuietLog quiet;
    setContentDirectory("content");
    const int level = static_cast<int>(state.range(0));
    int objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Engine engine;
            PrefStore::useMemory();
            PrefStore::attach(engine);
            resetGameState();
            DriveRunner::seedStore(level, ThrottleModel::trainOfLevel(level), false);
            GameManager::levelNo = level;
            Loading_Script::resetDriveBeforeLevel();
            LevelScenes::registerAll(engine.scenes());
            state.ResumeTiming();
            if (!engine.scenes().loadNow(LevelBuilder::sceneName(level))) state.SkipWithError("the level did not load");
            state.PauseTiming();
            objects = static_cast<int>(engine.objects().size());
        }
        resetGameState();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_LevelLoad)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tsim
