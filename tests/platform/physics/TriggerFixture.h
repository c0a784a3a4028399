#pragma once
// Shared by the trigger tests: a behaviour that logs its trigger calls, and a fixture that
// builds zones (static triggers) and trains (objects with a Rigidbody) in a test world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "support/TestWorld.h"

namespace tsim::test {

// Logs "own.Event(other)" for every trigger call; a test may attach an action to each event.
class TriggerLog : public Behaviour {
    TSIM_TYPE(TriggerLog, Behaviour)
public:
    static void describe(TypeInfo&) {}

    std::vector<std::string>* events = nullptr;
    std::vector<const Collider*> others;  // the collider passed with each call
    std::function<void(Collider&)> onEnter, onStay, onExit;

    void OnTriggerEnter(Collider& other) override { note("Enter", other, onEnter); }
    void OnTriggerStay(Collider& other) override { note("Stay", other, onStay); }
    void OnTriggerExit(Collider& other) override { note("Exit", other, onExit); }

private:
    void note(const char* event, Collider& other, const std::function<void(Collider&)>& action) {
        if (events) events->push_back(name() + "." + event + "(" + other.gameObject().name() + ")");
        others.push_back(&other);
        if (action) action(other);
    }
};

class TriggerTest : public ::testing::Test {
protected:
    TestWorld world;
    std::vector<std::string> events;

    PhysicsWorld& physics() { return world.engine.physics(); }

    // A static box with a log on its object.
    BoxCollider* zone(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1), bool trigger = true,
                      SceneObject* parent = nullptr) {
        SceneObject* o = world.create(name, parent);
        o->transform().setPosition(position);
        return withLog(o, size, trigger);
    }

    // An object with a Rigidbody, a box and a log.
    BoxCollider* train(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1), bool trigger = true,
                       SceneObject* parent = nullptr) {
        SceneObject* o = world.create(name, parent);
        o->transform().setPosition(position);
        o->AddComponent<Rigidbody>()->isKinematic = true;
        return withLog(o, size, trigger);
    }

    BoxCollider* withLog(SceneObject* o, const Vec3& size, bool trigger) {
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        o->AddComponent<TriggerLog>()->events = &events;
        return box;
    }

    static TriggerLog* logOf(const Collider* c) { return c->gameObject().GetComponent<TriggerLog>(); }
    static void moveTo(Collider* c, const Vec3& p) { c->transform().setPosition(p); }

    // Frames of exactly one fixed step each.
    void physicsSteps(int n = 1) { world.step(n, Time::kFixedDeltaTime); }

    std::vector<std::string> take() { return std::exchange(events, {}); }
    // The events without the Stays, for tests about beginnings and ends.
    std::vector<std::string> takeChanges() {
        std::vector<std::string> out;
        for (auto& e : take())
            if (e.find(".Stay(") == std::string::npos) out.push_back(e);
        return out;
    }
};

using Events = std::vector<std::string>;

}  // namespace tsim::test
