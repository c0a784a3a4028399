// A finger dragged across the middle of the screen looks around in the view on screen: the cab
// turns a little either way, the side view circles the locomotive; the other views stay put, and
// the driving controls on top still take their own touches.
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "driving/CameraOrbit.h"
#include "driving/TouchScreen_Control.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
#include "platform/ui/EventSystem.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

class LookAroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loadLevel(world.engine, twoJunctionRoute()).ok());
        events = &EventSystem::of(world.engine);
        events->setScreenSize(kScreen);
        world.step();
        cab = named("CabCamera");
        side = named("SideCamera");
        ASSERT_TRUE(cab && side);
        // The driving views' holder, shown as at the green light.
        cab->parent()->SetActive(true);
        ASSERT_TRUE(cab->GetComponent<TouchScreen_Control>());
        ASSERT_TRUE(side->GetComponent<CameraOrbit>());
    }
    SceneObject* named(const std::string& name) {
        for (SceneObject* o : world.engine.objects())
            if (o->name() == name) return o;
        return nullptr;
    }
    void onScreen(SceneObject* view) {
        for (SceneObject* v : {cab, side}) v->GetComponent<Camera>()->setEnabled(v == view);
    }
    // A finger across the middle of the screen, right by `pixels`, over a few frames.
    void dragAcross(float pixels) {
        const Vec2 from = kScreen * 0.5f;
        events->pointerDown(0, from);
        world.step();
        for (int i = 1; i <= 4; ++i) {
            events->pointerMove(0, from + Vec2(pixels * static_cast<float>(i) / 4, 0));
            world.step();
        }
        events->pointerUp(0, from + Vec2(pixels, 0));
        world.step(120);  // the turning left by the last step dies away
    }

    static constexpr Vec2 kScreen{1920, 1080};
    TestWorld world;
    EventSystem* events = nullptr;
    SceneObject* cab = nullptr;
    SceneObject* side = nullptr;
};

TEST_F(LookAroundTest, ADragTurnsTheCabWithinItsArcAndLeavesTheSideViewAlone) {
    onScreen(cab);
    const Quat sideBefore = side->transform().rotation();
    dragAcross(60);
    const float yaw = cab->transform().localEulerAngles().y;
    EXPECT_GT(yaw, 0.5f);
    EXPECT_LE(yaw, TouchScreen_Control::kRightmostYaw + 0.01f);
    EXPECT_EQ(side->transform().rotation(), sideBefore);
    dragAcross(2000);  // far past the edge: held at it
    EXPECT_NEAR(cab->transform().localEulerAngles().y, TouchScreen_Control::kRightmostYaw, 0.01f);
}

TEST_F(LookAroundTest, ADragCirclesTheSideViewAroundTheLocomotiveAndLeavesTheCabAlone) {
    onScreen(side);
    const Vec3 cabAngles = cab->transform().localEulerAngles();
    const CameraOrbit& orbit = *side->GetComponent<CameraOrbit>();
    const float yawBefore = orbit.yaw();
    const Vec3 target = orbit.target->position();
    dragAcross(200);
    EXPECT_GT(std::abs(orbit.yaw() - yawBefore), 3.0f);
    EXPECT_NEAR(glm::length(side->transform().position() - target), std::sqrt(18.0f * 18.0f + 2.0f * 2.0f), 0.05f)
        << "on its circle round the locomotive";
    EXPECT_EQ(orbit.yawRate(), 0.0f) << "the turning dies away after the finger lifts";
    EXPECT_EQ(cab->transform().localEulerAngles(), cabAngles);
}

}  // namespace
}  // namespace tsim::test
