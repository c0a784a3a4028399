#include <gtest/gtest.h>

#include <vector>

#include "driving/ChaseSide.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// The train at the origin heading along +z, its right +x; the view's home is the left (-1).
TEST(ChaseSideTest, TheViewRidesAwayFromTheNearestPlatformWithinReach) {
    struct Case {
        const char* what;
        std::vector<Vec3> platforms;
        int side;
    };
    const Case cases[] = {
        {"no platform: home", {}, -1},
        {"a left platform ahead", {{-5.2f, 0, 200}}, 1},
        {"a right platform ahead", {{5.2f, 0, 120}}, -1},
        {"a left platform alongside, the train half past it", {{-5.2f, 0, -60}}, 1},
        {"a left platform too far ahead yet", {{-5.2f, 0, 300}}, -1},
        {"a left platform left behind", {{-5.2f, 0, -120}}, -1},
        {"a platform of another line, far across", {{-60, 0, 50}}, -1},
        {"the nearer of two wins", {{5.2f, 0, 200}, {-5.2f, 0, 30}}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChaseSide::sideAwayFrom(Vec3(0), Vec3(0, 0, 1), Vec3(1, 0, 0), c.platforms, 250, 90, -1), c.side) << c.what;
}

TEST(ChaseSideTest, GlidingStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(ChaseSide::glide(-3.5f, 3.5f, 1), -2.5f);
    EXPECT_FLOAT_EQ(ChaseSide::glide(3.0f, 3.5f, 1), 3.5f);
    EXPECT_FLOAT_EQ(ChaseSide::glide(3.5f, -3.5f, 1), 2.5f);
    EXPECT_FLOAT_EQ(ChaseSide::glide(1, -3.5f, 0), 1) << "no time, no move";
}

// A train coming to a platform on its left: the view glides over to the right, its yaw
// mirrored toward the line, and back home once the platform is behind.
TEST(ChaseSideTest, TheViewCrossesOverAtALeftPlatformAndComesBack) {
    test::TestWorld world;
    SceneObject* train = world.create("Loco");
    SceneObject* view = world.create("ChaseCamera", train);
    view->transform().setLocalPosition(Vec3(-3.5f, 9, -15));
    view->transform().setLocalEulerAngles(Vec3(13, 5, 0));
    SceneObject* platform = world.create("Platform");
    platform->transform().setLocalPosition(Vec3(-5.2f, 0, 100));
    auto* side = world.add<ChaseSide>("ChaseSide");
    side->View = view;
    side->Train = train;
    side->Platforms = {platform};

    world.step(60 * 5);
    EXPECT_FLOAT_EQ(view->transform().localPosition().x, 3.5f);
    EXPECT_NEAR(view->transform().localEulerAngles().y, 355, 0.01f);
    EXPECT_FLOAT_EQ(view->transform().localPosition().y, 9) << "only the side changes";

    train->transform().setLocalPosition(Vec3(0, 0, 300));
    world.step(60 * 5);
    EXPECT_FLOAT_EQ(view->transform().localPosition().x, -3.5f);
    EXPECT_NEAR(view->transform().localEulerAngles().y, 5, 0.01f);
}

}  // namespace
}  // namespace tsim
