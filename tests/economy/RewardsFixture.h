#pragma once
// A world for the reward screens: a memory store, a clock the test sets, and the persistent
// object "SOUND" with the free-coin timers. relaunch() quits the game, lets time pass on the
// clock and starts a new engine on the same saved data.
#include <gtest/gtest.h>

#include <memory>

#include "economy/Counter.h"
#include "platform/device/Device.h"
#include "platform/device/ManualClock.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim::test {

class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() : world(std::make_unique<TestWorld>()) {
        PrefStore::useMemory();
        clock = &Device::install(std::make_unique<ManualClock>());  // Monday 2024-01-01 12:00
    }
    ~RewardsTest() override {
        world.reset();
        PrefStore::useMemory();
        Device::reset();
    }

    Counter* addTimers() { return world->add<Counter>("SOUND"); }
    void relaunch(double secondsAway) {
        world->engine.applicationQuit();
        world.reset();
        clock->advance(secondsAway);
        world = std::make_unique<TestWorld>();
    }
    int wallet() const { return PrefStore::GetInt(keys::TOTAL_XP); }
    int spins() const { return PrefStore::GetInt(keys::TOTAL_SPIN); }

    std::unique_ptr<TestWorld> world;
    ManualClock* clock = nullptr;
};

}  // namespace tsim::test
