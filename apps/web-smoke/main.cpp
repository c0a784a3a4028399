// Runs the engine for a few frames with a routine and a scheduled call; exits 0 when the web
// build behaves like the native one.
#include <cstdio>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"

namespace {
class Ticker : public tsim::Behaviour {
    TSIM_TYPE(Ticker, tsim::Behaviour)
public:
    static void describe(tsim::TypeInfo& t) { t.method("Ring", &Ticker::Ring); }
    int updates = 0, rings = 0, waits = 0;
    void Start() override {
        StartRoutine("count", count());
        Invoke("Ring", 0.5);
    }
    void Update() override { ++updates; }
    void Ring() { ++rings; }
    tsim::Routine count() {
        for (;;) {
            co_await tsim::WaitSeconds(0.25);
            ++waits;
        }
    }
};
TSIM_REGISTER(Ticker);
}  // namespace

int main() {
    tsim::Engine engine;
    auto* t = engine.createObject("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60.0);
    std::printf("updates=%d rings=%d waits=%d\n", t->updates, t->rings, t->waits);
    return (t->updates == 60 && t->rings == 1 && t->waits == 3) ? 0 : 1;
}
