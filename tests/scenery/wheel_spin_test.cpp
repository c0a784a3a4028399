#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Transform.h"
#include "scenery/WheelSpin.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

constexpr float kPi = 3.14159265f;

// A vehicle heading along +x (turned a quarter right), a wheel of radius 0.5 on it placed as
// the prefabs place them (its axle across the vehicle), and a rod pinned 0.3 m out on it.
struct Vehicle {
    test::TestWorld world;
    SceneObject* body = world.create("Body");
    WheelSpin* wheel = world.add<WheelSpin>("Wheel", body);
    CrankRod* rod = world.add<CrankRod>("Rod", body);
    Vehicle() {
        body->transform().setRotation(math::fromEuler({0, 90, 0}));
        wheel->radius = 0.5f;
        wheel->transform().setLocalPosition({-1, 0.5f, 0});
        wheel->transform().setLocalRotation(math::fromEuler({0, 0, 90}));
        rod->wheel = &wheel->gameObject();
        rod->crank = 0.3f;
        rod->transform().setLocalPosition({-1.1f, 0.5f, 0});
        world.step();
    }
    void roll(float metres) {  // along the vehicle's heading, over ten frames
        for (int i = 0; i < 10; ++i) {
            body->transform().setPosition(body->transform().position() + body->transform().forward() * (metres / 10));
            world.step();
        }
    }
    // Where a mark on the wheel's rim, at its top as placed, has gone, in the body's space.
    Vec3 rimMark() const { return wheel->transform().localRotation() * Vec3(0.5f, 0, 0); }
};

TEST(WheelSpinTest, AWheelTurnsWithTheWayItsVehicleRollsForwardsOrBack) {
    Vehicle v;
    v.roll(0.5f * kPi / 2);  // a quarter turn forwards
    EXPECT_NEAR(v.wheel->angle(), 90, 0.5f);
    v.roll(-0.5f * kPi);  // half a turn back
    EXPECT_NEAR(v.wheel->angle(), 270, 0.5f);
    // Moving sideways (a shunt across, or the vehicle put down elsewhere) does not turn it.
    v.body->transform().setPosition(v.body->transform().position() + v.body->transform().right() * 3.0f);
    v.world.step();
    EXPECT_NEAR(v.wheel->angle(), 270, 0.5f);
}

TEST(WheelSpinTest, TheWheelsTopGoesForwardAndTheRodGoesRoundWithIt) {
    Vehicle v;
    const Vec3 before = v.rimMark();
    v.roll(0.05f);
    const Vec3 after = v.rimMark();
    EXPECT_GT(before.y, 0.45f) << "the fixture's mark stands at the top";
    EXPECT_GT(after.z - before.z, 0.03f) << "rolling forward, the wheel's top goes forward";
    v.roll(0.5f * kPi - 0.05f);  // on to half a turn: the pin from below the axle to above it
    EXPECT_NEAR(v.rod->transform().localPosition().y, 0.5f + 0.3f, 0.01f);
    EXPECT_NEAR(v.rod->transform().localPosition().z, 0, 0.01f);
    EXPECT_NEAR(v.rod->transform().localPosition().x, -1.1f, 1e-5f) << "the rod keeps its side";
}

TEST(WheelSpinTest, ARodPinnedToNothingThatTurnsIsReported) {
    test::TestWorld world;
    auto* rod = world.add<CrankRod>("Rod");
    rod->wheel = world.create("NotAWheel");
    world.step();
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Rod/CrankRod.wheel"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim
