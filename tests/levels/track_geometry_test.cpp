// The shapes under the waypoints: arcs, the sidings of missed turns, and the km the counter shows.
#include <gtest/gtest.h>

#include "levels/KmModel.h"
#include "levels/LevelTestSupport.h"
#include "levels/RouteGeometry.h"
#include "levels/TrackLine.h"

namespace tsim::test {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(TrackLine, ArcsBendRightForPositiveCurvatureAndLeftForNegative) {
    const float r = 100, quarter = r * math::kPi / 2;
    const TrackLine right(Vec3(0), 0, {{quarter, 1 / r}});
    expectNear(right.pointAt(quarter), Vec3(r, 0, r));
    EXPECT_NEAR(right.headingAt(quarter), 90, 0.01f);
    const TrackLine left(Vec3(0), 0, {{quarter, -1 / r}});
    expectNear(left.pointAt(quarter), Vec3(-r, 0, r));
    EXPECT_NEAR(left.headingAt(quarter), -90, 0.01f);
    // Every point of an arc keeps its distance from the centre.
    for (float s = 0; s <= quarter; s += 17) EXPECT_NEAR(math::distance(right.pointAt(s), Vec3(r, 0, 0)), r, 0.01f);
}

TEST(TrackLine, RunsOnStraightBeforeItsStartAndPastItsEnd) {
    const TrackLine line(Vec3(10, 0, 0), 90, {{50, 0}});
    expectNear(line.pointAt(-20), Vec3(-10, 0, 0));
    expectNear(line.pointAt(80), Vec3(90, 0, 0));
    const auto near = line.nearest(Vec3(30, 0, 7));
    EXPECT_NEAR(near.s, 20, 0.05f);
    EXPECT_NEAR(near.distance, 7, 0.01f);
}

TEST(RouteGeometry, AMissedTurnLeavesTheLineToTheOtherSide) {
    const Route route = twoJunctionRoute();
    const RouteGeometry g(route);
    ASSERT_EQ(g.sidings().size(), 2u);
    ASSERT_EQ(g.turns().size(), 2u);
    EXPECT_STREQ(g.turns()[0].window, "FirstLeft");
    EXPECT_STREQ(g.turns()[1].window, "FirstRight");
    for (size_t k = 0; k < 2; ++k) {
        const Siding& siding = g.sidings()[k];
        const float j = siding.junctionAt;
        expectNear(siding.line.pointAt(0), g.main().pointAt(j));
        // 150 m on, the siding lies on the far side of the line's turn.
        const Vec3 off = siding.line.pointAt(150) - g.main().pointAt(j + 150);
        const float side = glm::dot(off, g.main().rightAt(j + 150));
        if (siding.side == 'L') EXPECT_GT(side, 10) << "junction " << k;
        else EXPECT_LT(side, -10) << "junction " << k;
    }
}

TEST(KmModel, TheCounterReachesEachLegsKmAtItsStation) {
    const Route route = twoJunctionRoute();
    const RouteGeometry g(route);
    const KmModel km(route, g);
    EXPECT_EQ(km.kmAt(route.startAt), 0);
    // The counter moves on to the next leg as the train enters a stop zone: the leg's km then.
    const RouteStation& first = route.stations[0];
    EXPECT_NEAR(km.kmAt(first.at - first.zone / 2 - KmModel::kColliderReach), first.km, 0.1f);
    EXPECT_NEAR(km.kmAt(route.stations[1].at), route.stations[0].km + route.stations[1].km, 0.2f);
    EXPECT_EQ(km.total(), route.stations[0].km + route.stations[1].km);
    // It never counts back, and a km mark is found where the counter first shows it.
    for (float s = route.startAt; s < g.main().length(); s += 25) EXPECT_LE(km.kmAt(s), km.kmAt(s + 25));
    EXPECT_NEAR(km.kmAt(km.placeOf(15)), 15, 0.1f);
}

}  // namespace
}  // namespace tsim::test
