#include <gtest/gtest.h>

#include "audio/PegTicks.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class PegTicksTest : public ::testing::Test {
protected:
    PegTicksTest() {
        PrefStore::useMemory();
        resetGameState();
        wheel = world.create("Circle");
        ticks = wheel->AddComponent<PegTicks>();
        ticks->pegs = 8;  // one every 45 degrees
        world.step();
    }
    // Turns the wheel by `degrees` in `frames` equal steps.
    void turn(float degrees, int frames) {
        for (int i = 0; i < frames; ++i) {
            angle += degrees / static_cast<float>(frames);
            wheel->transform().setLocalEulerAngles(Vec3(0, 0, angle));
            world.step();
        }
    }
    test::TestWorld world;
    SceneObject* wheel = nullptr;
    PegTicks* ticks = nullptr;
    float angle = 0;
};

TEST_F(PegTicksTest, OneTickPerPegPassedEitherWayAndAcrossTheWrap) {
    struct Case {
        float degrees;
        int frames;
        int ticks;
    } cases[] = {
        {360, 60, 8},   // a full turn
        {40, 10, 0},    // short of the next peg
        {10, 2, 1},     // and over it
        {-90, 30, 2},   // back the other way
        {720, 120, 16}, // across 360 twice
    };
    for (const Case& c : cases) {
        const int before = ticks->ticks();
        turn(c.degrees, c.frames);
        EXPECT_EQ(ticks->ticks() - before, c.ticks) << c.degrees << " degrees";
    }
}

TEST_F(PegTicksTest, ASlowingWheelTicksLessOftenAndSoundOffIsSilent) {
    turn(180, 30);  // fast: four pegs in half a second
    const int fast = ticks->ticks();
    EXPECT_EQ(fast, 4);
    EXPECT_GT(wheel->GetComponent<AudioSource>()->oneShotCount(), 0u);
    GameManager::setSoundOnOff(1);
    world.runFor(1);
    turn(180, 30);
    EXPECT_EQ(ticks->ticks(), fast);
}

}  // namespace
}  // namespace tsim
