#pragma once
// A small world for tests: an engine, objects built in code, frame stepping and a log that
// is captured instead of printed.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace tsim::test {

// Hands out the values a test lists, then repeats the last one (0 when none were given).
class ScriptedRandom : public RandomSource {
public:
    void push(float v) { values_.push_back(v); }
    float value() override {
        if (values_.empty()) return last_;
        last_ = values_.front();
        values_.pop_front();
        return last_;
    }

private:
    std::deque<float> values_;
    float last_ = 0;
};

class TestWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    TestWorld();
    ~TestWorld();

    Engine engine;
    std::vector<std::string> errors;    // log lines at error level
    std::vector<std::string> warnings;  // and at warning level
    std::vector<std::string> trace;     // what TraceBehaviour instances saw, "<object>.<Hook>"

    SceneObject* create(const std::string& name, SceneObject* parent = nullptr) { return engine.createObject(name, parent); }
    template <class T>
    T* add(const std::string& objectName, SceneObject* parent = nullptr) {
        return create(objectName, parent)->AddComponent<T>();
    }

    void step(int frames = 1, double dt = kFrame);
    // Steps whole frames until at least `seconds` of real frame time have passed.
    void runFor(double seconds, double dt = kFrame);

    // How often `entry` ("<object>.<Hook>") appears in the trace.
    long traced(const std::string& entry) const { return std::count(trace.begin(), trace.end(), entry); }
    // Live objects of that name, active or not.
    long objectsNamed(const std::string& name) const;

    ScriptedRandom& scriptRandom();
};

}  // namespace tsim::test
