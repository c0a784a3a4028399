// The route builder: what a small route turns into.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "levels/LevelBuilder.h"
#include "levels/RouteGeometry.h"
#include "levels/LevelTestSupport.h"
#include "movement/RouteFollower.h"
#include "movement/TrainCoach1.h"
#include "movement/TrainScript.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/MeshRenderer.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

// Builds the two-junction route, loads it into a test world and compares the objects found there
// with positions worked out afresh from the same route. The fixture loads a new world for each of
// its tests and finds the locomotive; the tests then look objects up by name or by component and
// measure them against a RouteGeometry made from the route. Distances along the line, such as a
// station's place or a waypoint's, are turned into points by the geometry before they are
// compared. The determinism test needs no world and compares two built documents directly.
std::vector<const SceneObject*> named(Engine& engine, const std::string& name) {
    std::vector<const SceneObject*> out;
    for (SceneObject* o : engine.objects())
        if (o->name() == name) out.push_back(o);
    return out;
}

// Goes through all objects even after a match, so that a second component of the type fails the
// test. The check is an EXPECT because gtest's ASSERT macros need a function returning void. With
// no match the result is null, which the caller has to check.
template <class T>
T* only(Engine& engine) {
    T* found = nullptr;
    for (SceneObject* o : engine.objects())
        if (T* c = o->GetComponent<T>()) {
            EXPECT_EQ(found, nullptr) << "more than one " << T::kTypeName;
            found = c;
        }
    return found;
}

// Leaves out the height, so a difference in y between two points does not count.
float flatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class RouteBuilderTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use loco without
    // checking it for null.
    void SetUp() override {
        route = twoJunctionRoute();
        const ContentReport report = loadLevel(world.engine, route);
        ASSERT_TRUE(report.ok()) << report.text();
        loco = only<TrainScript>(world.engine);
        ASSERT_NE(loco, nullptr);
    }
    TestWorld world;
    Route route;
    // Points into world's engine, so it is good for as long as the fixture's world.
    TrainScript* loco = nullptr;
};

// For each array that leaves the main line, waypoints up to the junction must be the very same
// objects as in path, not just equal positions. Past the junction the siding needs room to bend
// away, so a gap of more than 10 is looked for beyond 60 further on: for the junction at 600, from
// 660. Waypoints between the two are not compared.
TEST_F(RouteBuilderTest, EveryArrayOfThePlanIsFullLengthAndCoincidesWithPathUpToItsJunction) {
    const RouteGeometry g(route);
    ASSERT_EQ(g.arrays().size(), 3u);  // "1L2R": firstRightPath, firstLeftPath, path
    const size_t n = loco->path.size();
    EXPECT_EQ(n, static_cast<size_t>(g.waypointCount()));
    for (const PlanArray& array : g.arrays()) {
        const auto& points = loco->waypoints(array.branch);
        ASSERT_EQ(points.size(), n) << branchName(array.branch);
        // A negative leavesAt marks an array that leaves at no junction, so there is no divergence
        // to look for.
        if (array.leavesAt < 0) continue;
        const float junction = route.junctions[static_cast<size_t>(array.leavesAt)].at;
        bool diverged = false;
        for (size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(points[i]) << branchName(array.branch) << "[" << i << "]";
            const float d = flatDistance(points[i]->position(), loco->path[i]->position());
            if (g.waypointAt(static_cast<int>(i)) <= junction) EXPECT_EQ(points[i].get(), loco->path[i].get()) << i;
            else if (g.waypointAt(static_cast<int>(i)) > junction + 60) diverged = diverged || d > 10;
        }
        EXPECT_TRUE(diverged) << branchName(array.branch) << " never leaves the main line";
    }
    // The first array leaves at the first junction; the second keeps to the line through it.
    EXPECT_EQ(g.arrays()[0].branch, Branch::firstRightPath);
    EXPECT_EQ(g.arrays()[1].branch, Branch::firstLeftPath);
}

// Coaches are picked by their kind, which needs the cast to RouteFollower first. The expected
// place of coach k assumes that the engine lists the coaches from front to back.
TEST_F(RouteBuilderTest, EachCoachRunsItsOwnArraysOffsetBackByItsPlace) {
    std::vector<RouteFollower*> coaches;
    for (SceneObject* o : world.engine.objects())
        for (const auto& c : o->components())
            if (auto* f = dynamic_cast<RouteFollower*>(c.get()); f && f->kind() == FollowerKind::Coach) coaches.push_back(f);
    ASSERT_EQ(coaches.size(), 8u);
    const RouteGeometry g(route);
    for (size_t k = 0; k < coaches.size(); ++k) {
        const float behind = route.firstCoach + static_cast<float>(k) * route.coachPitch;
        EXPECT_EQ(coaches[k]->totalTurns, route.turnPlan);
        ASSERT_EQ(coaches[k]->path.size(), loco->path.size());
        // The first, the eleventh and the last waypoint stand for the whole array.
        for (size_t i : {size_t{0}, size_t{10}, loco->path.size() - 1}) {
            // The coach's waypoint i is the locomotive's waypoint i moved back along the line, not
            // straight back, so it stays on the track in curves too.
            const Vec3 expected = g.main().pointAt(g.waypointAt(static_cast<int>(i)) - behind);
            EXPECT_LT(flatDistance(coaches[k]->path[i]->position(), expected), 0.01f) << "coach " << k << " waypoint " << i;
            EXPECT_NE(coaches[k]->path[i].get(), loco->path[i].get());
        }
        // Standing at its place behind the locomotive at the start.
        EXPECT_NEAR(flatDistance(coaches[k]->transform().position(), loco->transform().position()), behind, 0.05f);
        EXPECT_FALSE(coaches[k]->gameObject().activeSelf()) << "shown by the coach check, not the scene";
    }
}

// The counts are exact for this route of two junctions and two stations; a change to
// twoJunctionRoute can change them. For instance, lockButtons is set on the right junction alone,
// which accounts for the third "FirstRight".
TEST_F(RouteBuilderTest, TriggersCarryTheNamesTheTrackExpects) {
    Engine& e = world.engine;
    EXPECT_EQ(named(e, "TrainEndPoint").size(), 2u);
    EXPECT_EQ(named(e, "Complet").size(), 1u);
    EXPECT_EQ(named(e, "GameOver").size(), 2u);    // one on each siding
    EXPECT_EQ(named(e, "FirstLeft").size(), 2u);   // the window, and its closing on the siding
    EXPECT_EQ(named(e, "FirstRight").size(), 3u);  // the window, the siding's, the button lock after it
    EXPECT_EQ(named(e, "STATION_SOUND_ON").size(), 2u);
    for (const char* name : {"Train", "Engine_New", "AllScripts", "LBtn", "RBtn", "HornBtn", "WiperBtn", "CameraBtn", "ObservationLbl"})
        EXPECT_EQ(named(e, name).size(), 1u) << name;

    // "Complet" comes before the last zone, so that the last stop ends the drive.
    const RouteGeometry g(route);
    // Projects the trigger onto the main line to get its distance along it, which can then be
    // compared with the start of the last station's zone, half a zone before the stop.
    const float complet = g.main().nearest(named(e, "Complet")[0]->transform().position()).s;
    EXPECT_LT(complet, route.stations.back().at - route.stations.back().zone / 2);
    // Each siding's "GameOver" lies on the siding, well off the main line.
    for (const SceneObject* over : named(e, "GameOver")) EXPECT_GT(g.main().nearest(over->transform().position()).distance, 20);
}

// Entry 0 of both lists belongs to the start and entry s to station s - 1, so this route gives
// three entries, at 40, 300 and 1900.
TEST_F(RouteBuilderTest, RestPointsAndWaypointIndicesGoWithEachStop) {
    auto* all = SceneObject::Find("LastSave");
    ASSERT_NE(all, nullptr);
    Component* restore = all->GetComponent("LastSave_Station");
    ASSERT_NE(restore, nullptr);
    const TypeInfo& type = restore->typeInfo();
    // The fields are reached by name through the type information. The types in these casts must
    // match the fields' declarations, because a cast from an untyped address is not checked.
    const auto* points = static_cast<std::vector<Ref<SceneObject>>*>(type.findField("Station_POINT")->address(*restore));
    const auto* indices = static_cast<std::vector<int>*>(type.findField("MAPPATH_Index")->address(*restore));
    ASSERT_EQ(points->size(), route.stations.size() + 1);
    ASSERT_EQ(indices->size(), points->size());
    const RouteGeometry g(route);
    for (size_t s = 0; s < points->size(); ++s) {
        const float at = s == 0 ? route.startAt : route.stations[s - 1].at;
        const int i = (*indices)[s];
        // The train heads on from there: its waypoint is ahead of the resting point, and near it.
        EXPECT_GT(g.waypointAt(i), at);
        EXPECT_LE(g.waypointAt(i), at + route.waypointSpacing);
        EXPECT_LT(flatDistance((*points)[s]->transform().position(), g.main().pointAt(at)), 0.01f);
    }
    EXPECT_EQ(loco->currentPoint, (*indices)[0]);
}

// The trees, houses and hills are part of the document, so their placing must depend on the route
// alone. Each build has its own report.
TEST(RouteBuilder, TheSameRouteGivesTheSameSceneByteForByte) {
    ContentReport a, b;
    EXPECT_EQ(LevelBuilder::build(twoJunctionRoute(), a).dump(), LevelBuilder::build(twoJunctionRoute(), b).dump());
}

// On either side of the line the platform's edge faces the track and the station house stands
// behind the platform, clear of the train.
TEST_F(RouteBuilderTest, StationHousesStandBehindThePlatformOnEitherSide) {
    const RouteGeometry g(route);
    std::vector<float> stops = {route.startAt};
    for (const RouteStation& st : route.stations) stops.push_back(st.at);
    for (float at : stops) {
        const Vec3 onLine = g.main().pointAt(at);
        auto nearest = [&](const std::string& name) {
            float best = 1e9f;
            for (const SceneObject* o : named(world.engine, name)) best = std::min(best, flatDistance(o->transform().position(), onLine));
            return best;
        };
        EXPECT_GT(nearest("StationHall"), 8.0f) << "the station at " << at;
        EXPECT_LT(nearest("Edge"), 3.5f) << "the station at " << at;
    }
}

// The station's name is written on its building facing the track and on a board facing the
// train as it comes in, on either side of the line (a turned board reads backwards or not at all).
TEST_F(RouteBuilderTest, StationNamesFaceTheTrackAndTheArrivingTrain) {
    const RouteGeometry g(route);
    struct Stop {
        std::string name;
        float at;
    };
    std::vector<Stop> stops = {{route.startStation, route.startAt}};
    for (const RouteStation& st : route.stations) stops.push_back({st.name, st.at});
    for (const Stop& stop : stops) {
        const Vec3 onLine = g.main().pointAt(stop.at);
        for (const char* board : {"Name", "EndName"}) {
            const SceneObject* nearest = nullptr;
            for (const SceneObject* o : named(world.engine, board))
                if (!nearest || flatDistance(o->transform().position(), onLine) < flatDistance(nearest->transform().position(), onLine))
                    nearest = o;
            ASSERT_NE(nearest, nullptr) << board;
            const auto* letters = nearest->GetComponent<MeshRenderer>();
            ASSERT_NE(letters, nullptr);
            EXPECT_EQ(letters->text, stop.name) << board;
            // Lettering faces -z.
            const Vec3 facing = -nearest->transform().forward();
            const Vec3 at = nearest->transform().position();
            const Vec3 wanted = std::string(board) == "Name" ? g.main().pointAt(g.main().nearest(at).s) - at : -g.main().directionAt(stop.at);
            EXPECT_GT(glm::dot(glm::normalize(Vec3(facing.x, 0, facing.z)), glm::normalize(Vec3(wanted.x, 0, wanted.z))), 0.95f)
                << board << " at " << stop.name;
            if (std::string(board) != "Name") continue;
            // The building's name stands clear of its wall, higher than the roof of a train at the
            // platform, so that neither the canopy nor the train hides it.
            const SceneObject* hall = nullptr;
            for (const SceneObject* o : named(world.engine, "StationHall"))
                if (!hall || flatDistance(o->transform().position(), at) < flatDistance(hall->transform().position(), at)) hall = o;
            ASSERT_NE(hall, nullptr);
            auto offLine = [&](const Vec3& p) { return flatDistance(p, g.main().pointAt(g.main().nearest(p).s)); };
            const float wall = offLine(hall->transform().position()) - hall->GetComponent<MeshRenderer>()->size.x / 2;
            EXPECT_LT(offLine(at), wall) << "the name on the hall at " << stop.name << " is in front of its wall";
            EXPECT_GT(at.y - onLine.y, 5.5f) << "the name on the hall at " << stop.name << " is above a train's roof";
        }
    }
}

}  // namespace
}  // namespace tsim::test
