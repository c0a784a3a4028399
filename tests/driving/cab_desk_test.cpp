#include <gtest/gtest.h>

#include <cmath>

#include "driving/CabDesk.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleEffect.h"
#include "state/GameState.h"
#include "state/GameManager.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(CabDeskTest, TheNeedleAndTheLeverStayOnTheirDials) {
    struct Case {
        float value;
        float needle, lever;
    };
    const Case cases[] = {
        {0, -120, -35}, {80, 0, 21}, {160, 120, -35 + 70}, {400, 120, -35 + 70}, {-20, -120, -35}, {NAN, -120, -35},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CabDesk::needleAngle(c.value, 160), c.needle) << c.value;
        EXPECT_FLOAT_EQ(CabDesk::leverAngle(std::isfinite(c.value) ? std::min(c.value, 100.0f) : c.value), c.lever) << c.value;
    }
    EXPECT_FLOAT_EQ(CabDesk::needleAngle(50, 0), -120) << "a dial with no end stays at rest";
}

// The desk's far edge stands at its share of the screen's height whatever the view's height
// (a squarer screen opens the cab view up and down): it goes down as the view opens.
TEST(CabDeskTest, TheDesksEdgeKeepsItsShareOfTheScreenAsTheViewOpens) {
    const Vec2 edge{-0.46f, 1.45f};
    for (float halfTangent : {0.6f, 0.8f, 1.2f}) {
        const float lift = CabDesk::deskLift(halfTangent, edge, 0.2f);
        const float edgeOnScreen = (edge.x + lift) / edge.y;  // -halfTangent at the foot, +halfTangent at the top
        EXPECT_NEAR((edgeOnScreen + halfTangent) / (2 * halfTangent), 0.2f, 1e-5f) << halfTangent;
    }
    EXPECT_LT(CabDesk::deskLift(0.8f, edge, 0.2f), CabDesk::deskLift(0.6f, edge, 0.2f));
    EXPECT_FLOAT_EQ(CabDesk::deskLift(NAN, edge, 0.2f), 0) << "a view of no shape leaves the desk where it was built";
    EXPECT_FLOAT_EQ(CabDesk::deskLift(0.6f, {-0.46f, 0}, 0.2f), 0);
}

// Outside the cab view the desk would stand over the locomotive: it shows with that view only,
// and while it shows its needle follows the speed.
TEST(CabDeskTest, TheDeskShowsWithTheCabViewOnlyAndItsNeedleFollowsTheSpeed) {
    resetGameState();
    test::TestWorld world;
    SceneObject* viewObject = world.create("CabCamera");
    auto* view = viewObject->AddComponent<Camera>();
    view->setEnabled(false);
    SceneObject* desk = world.create("CabDesk", viewObject);
    SceneObject* needle = world.create("Needle", desk);
    auto* cab = world.add<CabDesk>("CabDeskControl", viewObject);
    cab->view = view;
    cab->desk = desk;
    cab->needle = needle;
    world.step();
    EXPECT_FALSE(desk->activeSelf());

    view->setEnabled(true);
    GameManager::speed = 160;
    world.step();
    EXPECT_TRUE(desk->activeSelf());
    const Vec3 full = needle->transform().localEulerAngles();
    GameManager::speed = 0;
    world.step();
    EXPECT_NE(needle->transform().localEulerAngles(), full) << "the needle moves with the speed";

    view->setEnabled(false);
    world.step();
    EXPECT_FALSE(desk->activeSelf());
    resetGameState();
}

// Drops run on the windscreen only while it rains, and fewer while the wipers sweep it.
TEST(CabDeskTest, DropsRunOnTheGlassInTheRainAndThinOutUnderTheWipers) {
    resetGameState();
    test::TestWorld world;
    SceneObject* viewObject = world.create("CabCamera");
    auto* view = viewObject->AddComponent<Camera>();
    SceneObject* desk = world.create("CabDesk", viewObject);
    auto* glass = world.add<ParticleEffect>("CabGlassRain", desk);
    SceneObject* rain = world.create("RainEffect");
    rain->SetActive(false);
    auto* cab = world.add<CabDesk>("CabDeskControl", viewObject);
    cab->view = view;
    cab->desk = desk;
    cab->rain = rain;
    cab->glassRain = glass;
    const struct {
        bool raining, wiping;
        bool drops;
        float rate;
    } cases[] = {{false, false, false, 0}, {true, false, true, 45}, {true, true, true, 8}, {false, true, false, 0}};
    for (const auto& c : cases) {
        rain->SetActive(c.raining);
        gameState.wiper_start = c.wiping ? 1 : 0;
        world.step();
        EXPECT_EQ(glass->gameObject().activeSelf(), c.drops) << c.raining << c.wiping;
        EXPECT_FLOAT_EQ(glass->emissionRate, c.rate) << c.raining << c.wiping;
    }
    resetGameState();
}

}  // namespace
}  // namespace tsim
