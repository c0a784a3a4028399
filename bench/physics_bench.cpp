// One fixed step of trigger detection: n static triggers every 10 m along a line and four
// trains running along it, each 20 m long, so every train overlaps about two triggers whatever
// n is. The step's cost must grow no faster than log n.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tsim {
namespace {

class ContactCounter : public Behaviour {
    TSIM_TYPE(ContactCounter, Behaviour)
public:
    static void describe(TypeInfo&) {}
    long calls = 0;
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
};

constexpr float kSpacing = 10;
constexpr int kTrains = 4;

struct LineWorld {
    explicit LineWorld(int n) : count(n), length(n * kSpacing) {
        for (int i = 0; i < n; ++i) {
            SceneObject* gate = engine.createObject("gate");
            gate->transform().setPosition({0, 0, i * kSpacing});
            auto* box = gate->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {6, 6, 0.5f};
            gate->AddComponent<ContactCounter>();
        }
        for (int k = 0; k < kTrains; ++k) {
            SceneObject* train = engine.createObject("Train");
            train->transform().setPosition({0, 0, length * k / kTrains});
            train->AddComponent<Rigidbody>()->isKinematic = true;
            train->AddComponent<BoxCollider>()->size = {3, 3, 20};
            counters.push_back(train->AddComponent<ContactCounter>());
            trains.push_back(&train->transform());
        }
        engine.physics().step();  // builds the index
    }

    void advance() {
        for (Transform* t : trains) {
            Vec3 p = t->position();
            p.z += 1.0f;  // 50 m/s over one 0.02 s step
            if (p.z > length) p.z -= length;
            t->setPosition(p);
        }
    }

    Engine engine;
    int count;
    float length;
    std::vector<Transform*> trains;
    std::vector<ContactCounter*> counters;
};

// Building 100 000 objects takes a while: keep the last world for the next run of the same n.
LineWorld& worldWith(int n) {
    static std::unique_ptr<LineWorld> world;
    if (!world || world->count != n) {
        world.reset();
        world = std::make_unique<LineWorld>(n);
    }
    return *world;
}

void BM_TriggerStep(benchmark::State& state) {
    LineWorld& w = worldWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.advance();
        w.engine.physics().step();
    }
    long calls = 0;
    for (ContactCounter* c : w.counters) calls += c->calls;
    benchmark::DoNotOptimize(calls);
    state.counters["contacts"] = static_cast<double>(w.engine.physics().contactCount());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TriggerStep)->RangeMultiplier(10)->Range(10, 100000)->Complexity(benchmark::oLogN);

// The same steps with the fit left to the library, to show which growth it finds best.
void BM_TriggerStepBestFit(benchmark::State& state) { BM_TriggerStep(state); }
BENCHMARK(BM_TriggerStepBestFit)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

// What a change to the static set costs: the whole index is rebuilt at the next step.
void BM_StaticIndexRebuild(benchmark::State& state) {
    LineWorld& w = worldWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.engine.physics().staticMoved();
        w.engine.physics().step();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StaticIndexRebuild)->RangeMultiplier(10)->Range(10, 100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oNLogN);

}  // namespace
}  // namespace tsim
