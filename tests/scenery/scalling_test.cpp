/*
 * Drives a pulsing object frame by frame in a TestWorld and compares its size with values worked
 * out by hand. Speed is the fraction of the remaining gap closed per frame, towards 1 while
 * Scaling is false and towards 1.3 while it is true. The flag flips once the size has come near
 * its current target.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "scenery/Scalling.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class ScallingTest : public ::testing::Test {
protected:
    ScallingTest() {
        pulse = world.add<Scalling>("HornBtn");
        pulse->Speed = 0.5f;
    }
    float size() const { return pulse->transform().localScale().x; }

    test::TestWorld world;
    Scalling* pulse = nullptr;
};

TEST_F(ScallingTest, ShrinksTowardNormalThenSwellsTowardTheLargestSizeAndBack) {
    pulse->transform().setLocalScale(Vec3(1.25f));
    world.step();  // shrinking: halfway to 1
    EXPECT_FLOAT_EQ(size(), 1.125f);
    EXPECT_FALSE(pulse->Scaling);
    world.step();  // 1.0625: not yet close enough to turn
    EXPECT_FALSE(pulse->Scaling);
    world.step();  // 1.03125: turns to growing
    EXPECT_TRUE(pulse->Scaling);
    world.step();  // halfway to 1.3
    EXPECT_FLOAT_EQ(size(), 1.165625f);
    EXPECT_TRUE(pulse->Scaling);
    world.step();  // 1.2328: turns to shrinking
    EXPECT_FALSE(pulse->Scaling);
    // size() reads x alone, so this makes sure y and z moved with it.
    EXPECT_EQ(pulse->transform().localScale(), Vec3(size()));
}

TEST_F(ScallingTest, TheStepIsAFractionPerFrameWhateverTheFrameTime) {
    pulse->Scaling = true;
    world.step(1, 1.0 / 120);
    const float afterShortFrame = size();
    pulse->transform().setLocalScale(Vec3(1));
    pulse->Scaling = true;
    world.step(1, 1.0 / 10);
    EXPECT_FLOAT_EQ(size(), afterShortFrame);
}

TEST_F(ScallingTest, ASpeedOutsideZeroToOneIsLimited) {
    pulse->Scaling = true;
    pulse->Speed = 4;
    world.step();
    // Unlimited, 4 would carry the size from 1 to 1 + 4 * 0.3 = 2.2; limited to 1, it lands on
    // 1.3.
    EXPECT_FLOAT_EQ(size(), 1.3f);
    pulse->Speed = -1;
    pulse->Scaling = true;
    world.step();
    // Limited to 0, the step leaves the size where it was.
    EXPECT_FLOAT_EQ(size(), 1.3f);
}

TEST_F(ScallingTest, ADisabledPulseKeepsItsSize) {
    pulse->transform().setLocalScale(Vec3(1.2f));
    pulse->setEnabled(false);
    world.step(5);
    EXPECT_FLOAT_EQ(size(), 1.2f);
}

}  // namespace
}  // namespace tsim
