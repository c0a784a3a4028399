// One frame of the engine loop with N behaviours, to show that its cost grows linearly in N.
//   ./build/dev/bench/tsim_bench --benchmark_filter=Frame
// Each benchmark reports a fitted complexity (BigO); RMS is how far the times are from it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "QuietLog.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace tsim {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A little work per frame, like the game's movers: step along the forward axis.
class Mover : public Behaviour {
    TSIM_TYPE(Mover, Behaviour)
public:
    static void describe(TypeInfo& t) { t.field("speed", &Mover::speed); }
    float speed = 2;
    void Update() override { transform().translate(transform().forward() * (speed * Time::deltaTime())); }
    Routine waitLong() { co_await WaitSeconds(1e9); }
};
TSIM_REGISTER(Mover);

// Looks up an object that is not there every frame, as the Parts do for optional objects.
class Seeker : public Behaviour {
    TSIM_TYPE(Seeker, Behaviour)
public:
    static void describe(TypeInfo&) {}
    int found = 0;
    void Update() override { found += SceneObject::Find("HornBtn") != nullptr; }
};
TSIM_REGISTER(Seeker);

// Keeps a row of children under one parent and replaces a tenth of it every frame.
class Churner : public Behaviour {
    TSIM_TYPE(Churner, Behaviour)
public:
    static void describe(TypeInfo&) {}
    int replacePerFrame = 0;
    int next = 0;
    void Update() override {
        const auto& kids = gameObject().children();
        for (int i = 0; i < replacePerFrame && i < static_cast<int>(kids.size()); ++i) Destroy(kids[i]);
        for (int i = 0; i < replacePerFrame; ++i)
            gameObject().engine().createObject("row" + std::to_string(next++), &gameObject())->AddComponent<Mover>();
    }
};
TSIM_REGISTER(Churner);

void runFrames(benchmark::State& state, Engine& engine) {
    engine.frame(kFrame);  // Start
    for (auto _ : state) engine.frame(kFrame);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameUpdate(benchmark::State& state) {
    QuietLog quiet;
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.createObject("mover")->AddComponent<Mover>();
    runFrames(state, engine);
}
BENCHMARK(BM_FrameUpdate)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_FrameUpdateWithWaitingRoutines(benchmark::State& state) {
    QuietLog quiet;
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* m = engine.createObject("mover")->AddComponent<Mover>();
        m->StartRoutine("waitLong", m->waitLong());
    }
    runFrames(state, engine);
}
BENCHMARK(BM_FrameUpdateWithWaitingRoutines)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

// Children of a parent spread the movers over a small tree, as scene content does.
void BM_FrameUpdateInATree(benchmark::State& state) {
    QuietLog quiet;
    Engine engine;
    SceneObject* root = engine.createObject("root");
    SceneObject* group = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 10 == 0) group = engine.createObject("group", root);
        engine.createObject("mover", group)->AddComponent<Mover>();
    }
    runFrames(state, engine);
}
BENCHMARK(BM_FrameUpdateInATree)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_FrameFindMissingObject(benchmark::State& state) {
    QuietLog quiet;
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) engine.createObject("seeker" + std::to_string(i))->AddComponent<Seeker>();
    runFrames(state, engine);
}
BENCHMARK(BM_FrameFindMissingObject)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

// N movers under one parent, a tenth of them destroyed and replaced every frame.
void BM_FrameDestroyAndReplace(benchmark::State& state) {
    QuietLog quiet;
    Engine engine;
    SceneObject* rowParent = engine.createObject("rows");
    for (int i = 0; i < state.range(0); ++i) engine.createObject("row", rowParent)->AddComponent<Mover>();
    rowParent->AddComponent<Churner>()->replacePerFrame = static_cast<int>(state.range(0) / 10);
    runFrames(state, engine);
}
BENCHMARK(BM_FrameDestroyAndReplace)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace tsim
