/*
 * Connects a test's engine to captured logs and hook traces through process-wide sinks, so one
 * TestWorld should be alive at a time.
 */
#include "support/TestWorld.h"

#include <cmath>

#include "support/TraceBehaviour.h"

namespace tsim::test {

TestWorld::TestWorld() {
    log::setSink([this](log::Level level, const std::string& msg) {
        if (level == log::Level::Error) errors.push_back(msg);
        if (level == log::Level::Warning) warnings.push_back(msg);
    });
    TraceBehaviour::sink = &trace;
}

TestWorld::~TestWorld() {
    // Members are destroyed in reverse order, so trace goes before engine. Hooks fired while the
    // engine shuts down must find no sink.
    TraceBehaviour::sink = nullptr;
    log::setSink(nullptr);
}

void TestWorld::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine.frame(dt);
}

void TestWorld::runFor(double seconds, double dt) {
    // The small allowance stops rounding just above a whole number from adding a frame.
    const int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
    step(frames, dt);
}

long TestWorld::objectsNamed(const std::string& name) const {
    const auto all = engine.objects();
    return std::count_if(all.begin(), all.end(), [&](const SceneObject* o) { return o->name() == name; });
}

ScriptedRandom& TestWorld::scriptRandom() {
    auto r = std::make_unique<ScriptedRandom>();
    ScriptedRandom& ref = *r;
    engine.setRandom(std::move(r));
    return ref;
}

}  // namespace tsim::test
