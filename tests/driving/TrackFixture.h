#pragma once
// A stretch of line for the track-side tests: triggers placed one after another along x, the
// player's train (a moving collider named "Train") that can be driven through them, a memory
// store and the game state at its process-start values.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "state/GameManager.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim::test {

class TrackTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefStore::useMemory();
        resetGameState();
    }
    void TearDown() override {
        PrefStore::useMemory();
        resetGameState();
    }

    TestWorld world;

    // A static trigger volume at the next free place along the line.
    SceneObject* trigger(const std::string& name) {
        SceneObject* o = world.create(name);
        o->transform().setPosition(Vec3(nextX_, 0, 0));
        nextX_ += kSpacing;
        o->AddComponent<BoxCollider>()->isTrigger = true;
        return o;
    }
    template <class T>
    T* triggerWith(const std::string& objectName) {
        return trigger(objectName)->AddComponent<T>();
    }

    // A moving collider that enters triggers; "Train" is the player's train.
    SceneObject* mover(const std::string& name = "Train") {
        SceneObject* o = world.create(name);
        o->transform().setPosition(kParked);
        o->AddComponent<Rigidbody>()->isKinematic = true;
        o->AddComponent<BoxCollider>();
        return o;
    }

    // Drives `who` into the trigger for one physics step (the entry) and out again.
    void pass(SceneObject* through, SceneObject* who) {
        who->transform().setPosition(through->transform().position());
        physicsStep();
        who->transform().setPosition(kParked);
        physicsStep();
    }
    void pass(SceneObject* through) {
        if (!train_) train_ = mover("Train");
        pass(through, train_);
    }
    template <class T>
    void pass(T* behaviourOnTrigger) {
        pass(&behaviourOnTrigger->gameObject());
    }

    // One frame of exactly one fixed physics step.
    void physicsStep(int n = 1) { world.step(n, Time::kFixedDeltaTime); }

private:
    static constexpr float kSpacing = 10;
    inline static const Vec3 kParked{-1000, 0, 0};
    float nextX_ = 0;
    SceneObject* train_ = nullptr;
};

}  // namespace tsim::test
