#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "movement/TrainCoach1.h"
#include "movement/TrainCoach2.h"
#include "movement/TrainCoach3.h"
#include "movement/TrainScript.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioClips.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// A follower covers half its speed per second, so at speed 100 one step moves it 1 unit.
constexpr double kFixedStep = 0.02;

class RouteFollowerTest : public ::testing::Test {
protected:
    // Keeps the preferences in memory, so the sound switch set by a test does not reach the stored
    // settings. The clip is registered here under the name that soundFor() uses.
    RouteFollowerTest() {
        PrefStore::useMemory();
        resetGameState();
        AudioClips::add(std::make_shared<AudioClip>("test.engine_loop", std::vector<float>(100, 0.1f), 100));
    }

    // Waypoints along +Z from `start`, `spacing` apart.
    std::vector<Ref<Transform>> line(const std::string& name, Vec3 start, int count, float spacing = 20) {
        std::vector<Ref<Transform>> out;
        for (int i = 0; i < count; ++i) {
            SceneObject* w = world.create(name + std::to_string(i));
            w->transform().setPosition(start + Vec3(0, 0, spacing * static_cast<float>(i)));
            out.emplace_back(&w->transform());
        }
        return out;
    }

    // Puts each array on an x of its own, with path at 0, right turns on the positive side and
    // left turns on the negative, so that sideways movement shows which array is in use. The
    // object is called "Engine" for coaches too, which is why an error can read
    // Engine/TrainCoach1.
    template <class Follower>
    Follower* follower(const std::string& plan, int waypoints = 6) {
        auto* f = world.add<Follower>("Engine");
        f->totalTurns = plan;
        f->path = line("path", Vec3(0, 0, 100), waypoints);
        f->firstRightPath = line("firstRight", Vec3(100, 0, 100), waypoints);
        f->firstLeftPath = line("firstLeft", Vec3(-100, 0, 100), waypoints);
        f->secondRightPath = line("secondRight", Vec3(200, 0, 100), waypoints);
        f->secondLeftPath = line("secondLeft", Vec3(-200, 0, 100), waypoints);
        f->thirdLeftPath = line("thirdLeft", Vec3(-300, 0, 100), waypoints);
        f->thirdRightPath = line("thirdRight", Vec3(300, 0, 100), waypoints);
        f->fourthRightPath = line("fourthRight", Vec3(400, 0, 100), waypoints);
        return f;
    }

    // Gives the follower a looping sound but does not play it; starting it is left to the
    // follower.
    AudioSource* soundFor(RouteFollower* f) {
        auto* s = f->gameObject().AddComponent<AudioSource>();
        s->setClip("test.engine_loop");
        s->setLoop(true);
        f->trainSound = s;
        return s;
    }

    // The array the follower is heading for: the one whose waypoint lies in its direction of travel.
    static float headingX(const RouteFollower& f, Vec3 before) { return f.transform().position().x - before.x; }

    test::TestWorld world;
};

// On levels 10 and 11 the locomotive's reach is 11 at speed 60 and at rest alike, while the
// coach's still follows the speed, with 4 and 3. The pair 159 and 160 pins the edge where the
// coach goes from 7 to 8. The coach has neither plan nor path, and its reach is recomputed all the
// same.
TEST_F(RouteFollowerTest, ReachDistanceIsRecomputedEachFrameForTheFollowersKind) {
    auto* engine = follower<TrainScript>("100");
    auto* coach = world.add<TrainCoach2>("Coach");
    struct Case {
        int speed, level;
        float engine, coach;
    } cases[] = {{60, 10, 11, 4}, {160, 3, 5, 8}, {159, 3, 5, 7}, {49, 0, 2, 3}, {0, 11, 11, 3}};
    for (const Case& c : cases) {
        GameManager::speed = c.speed;
        GameManager::levelNo = c.level;
        world.step(1, kFixedStep);
        EXPECT_FLOAT_EQ(engine->reachDistance, c.engine) << c.speed << " on level " << c.level;
        EXPECT_FLOAT_EQ(coach->reachDistance, c.coach) << c.speed << " on level " << c.level;
    }
}

// The first frame starts 3.3 away, outside the reach of 3, and ends 2.7 away. The index stays,
// because the test was made before the move. The second frame begins at 2.7 and counts the
// waypoint.
TEST_F(RouteFollowerTest, ReachIsTestedOnTheDistanceBeforeTheMove) {
    auto* engine = follower<TrainScript>("100");
    engine->transform().setPosition(Vec3(0, 0, 100 - 3.3f));
    GameManager::speed = 60;  // 0.6 units per 0.02 s frame, reach 3
    world.step(1, kFixedStep);
    EXPECT_NEAR(math::distance(engine->transform().position(), Vec3(0, 0, 100)), 2.7f, 1e-4);
    EXPECT_EQ(engine->currentPoint, 0);
    world.step(1, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 1);
}

// The limit itself is included. The position 98 is exact in a float, so the distance really is 2
// and not a rounded neighbour.
TEST_F(RouteFollowerTest, AWaypointExactlyAtReachCountsAndOneJustBeyondDoesNot) {
    auto* engine = follower<TrainScript>("100");
    GameManager::speed = 0;  // reach 2, and nothing moves
    engine->transform().setPosition(Vec3(0, 0, 100 - 2.01f));
    world.step(3, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 0);
    engine->transform().setPosition(Vec3(0, 0, 100 - 2.0f));
    world.step(1, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 1);
}

TEST_F(RouteFollowerTest, StepIsSpeedTimesHalfPerSecondAndLandsOnTheWaypoint) {
    auto* engine = follower<TrainScript>("100");
    GameManager::speed = 100;  // 50 units per second
    world.step(1, kFixedStep);
    EXPECT_NEAR(engine->transform().position().z, 1.0f, 1e-4);
    // Half a unit is left and the step is 1. The follower must stop on the waypoint and not run
    // past it, so the position is compared exactly.
    engine->transform().setPosition(Vec3(0, 0, 99.5f));
    world.step(1, kFixedStep);
    EXPECT_EQ(engine->transform().position(), Vec3(0, 0, 100));
}

// In plan "1R2L" the train heads for firstRightPath with no flag set, for firstLeftPath after the
// right turn, and for path once both turns are made. The index stays 2 throughout, so the new
// array is entered at the same place and not from its beginning.
TEST_F(RouteFollowerTest, ALaterTurnFlagSwitchesArraysAtOnceKeepingTheIndex) {
    auto* engine = follower<TrainScript>("1R2L");
    engine->currentPoint = 2;
    GameManager::speed = 100;
    Vec3 before = engine->transform().position();
    world.step(1, kFixedStep);
    EXPECT_GT(headingX(*engine, before), 0);  // toward firstRightPath[2]
    GameManager::isFirstRightTurn = true;
    before = engine->transform().position();
    world.step(1, kFixedStep);
    EXPECT_LT(headingX(*engine, before), 0);  // toward firstLeftPath[2]
    EXPECT_EQ(engine->currentPoint, 2);
    GameManager::isFirstLeftTurn = true;
    // Back to x = 0, so that heading for path shows as no sideways movement at all.
    engine->transform().setPosition(Vec3(0, 0, 0));
    world.step(1, kFixedStep);
    EXPECT_NEAR(engine->transform().position().x, 0, 1e-5);  // straight on toward path[2]
    EXPECT_GT(engine->transform().position().z, 0);
}

// With no array selected the index goes up by one in each frame, here to 5, while the train
// stands. Once the left flag is set too, the plan fits again and the train heads for path[5] at z
// = 200, without the waypoints it skipped.
TEST_F(RouteFollowerTest, WithFlagsOutsideThePlanTheTrainStandsWhileTheIndexRunsOn) {
    auto* engine = follower<TrainScript>("1L2R", 20);
    GameManager::speed = 80;
    GameManager::isFirstRightTurn = true;  // "1L2R" has no state with R1 alone
    const Vec3 start = engine->transform().position();
    world.step(5, kFixedStep);
    EXPECT_EQ(engine->transform().position(), start);
    EXPECT_EQ(engine->currentPoint, 5);
    GameManager::isFirstLeftTurn = true;
    world.step(1, kFixedStep);
    EXPECT_NEAR(engine->transform().position().x, 0, 1e-5);  // heads for path[5], far ahead on +Z
    EXPECT_GT(engine->transform().position().z, start.z);
    EXPECT_EQ(engine->currentPoint, 5);
}

// Ten frames would take the index to 10, but it stops at 4, the number of waypoints in path.
TEST_F(RouteFollowerTest, TheIndexStopsRunningAtTheEndOfPath) {
    auto* engine = follower<TrainScript>("1L2R", 4);
    GameManager::speed = 80;
    GameManager::isFirstRightTurn = true;
    world.step(10, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 4);
}

// Plans must match exactly: lower case letters or a stray 3 at the end are enough to miss. Unlike
// flags outside a known plan, an unknown plan leaves the index at 0 as well, and no error is
// reported.
TEST_F(RouteFollowerTest, AnUnknownPlanLeavesTheTrainStanding) {
    for (const char* plan : {"1l2r", "", "1L2R3"}) {
        auto* engine = follower<TrainScript>(plan);
        GameManager::speed = 80;
        world.step(5, kFixedStep);
        EXPECT_EQ(engine->transform().position(), Vec3(0, 0, 0)) << '"' << plan << '"';
        EXPECT_EQ(engine->currentPoint, 0);
    }
    EXPECT_TRUE(world.errors.empty());
}

// This plan stays on path whatever the turn flags say. The last of the three waypoints is at z =
// 140, and an index of 3 means that none is left, so five more frames must not move the train.
TEST_F(RouteFollowerTest, PlanOneHundredIgnoresTheFlagsAndStandsAtTheEnd) {
    auto* engine = follower<TrainScript>("100", 3);
    world.runFor(1.1, kFixedStep);  // past the resume of the start, which sets the index to the save point
    GameManager::isFirstRightTurn = GameManager::isSecondLeftTurn = GameManager::isFourthRightTurn = true;
    GameManager::speed = 200;
    world.runFor(3, kFixedStep);  // 100 units per second: time enough for far more than the route
    EXPECT_EQ(engine->currentPoint, 3);
    const Vec3 end = engine->transform().position();
    EXPECT_NEAR(end.z, 140, 5) << "the last waypoint counts as passed once within reach";
    world.step(5, kFixedStep);
    EXPECT_EQ(engine->transform().position(), end);
}

TEST_F(RouteFollowerTest, GameOverStopsTheTrainAndItsSound) {
    auto* engine = follower<TrainScript>("100");
    AudioSource* sound = soundFor(engine);
    GameManager::speed = 60;
    world.step(1, kFixedStep);
    ASSERT_TRUE(sound->isPlaying());
    gameState.isGameOver = true;
    const Vec3 at = engine->transform().position();
    const Quat facing = engine->transform().rotation();
    world.step(3, kFixedStep);
    EXPECT_EQ(engine->transform().position(), at);
    EXPECT_EQ(engine->transform().rotation(), facing);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(engine->isSoundOn);
}

// The speed is 0, so the position must not change, yet the train turns to its waypoint in a single
// frame. From the origin to (100, 0, 100) is 45 degrees, which makes x and z both the square root
// of a half.
TEST_F(RouteFollowerTest, WithoutAProbeTheTrainFacesItsWaypointEvenAtRest) {
    auto* engine = follower<TrainScript>("1R_Turn");  // heads for firstRightPath[0] at (100, 0, 100)
    world.step(1, kFixedStep);
    EXPECT_EQ(engine->transform().position(), Vec3(0, 0, 0));
    const Vec3 forward = engine->transform().forward();
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4);
}

// The probe faces the waypoint even at rest, but the train keeps its rotation until it moves. Then
// each frame turns it part of the way to the probe, by three times the frame time.
TEST_F(RouteFollowerTest, WithAProbeTheTrainTurnsSmoothlyAndOnlyWhileMoving) {
    auto* engine = follower<TrainScript>("1R_Turn");
    SceneObject* probe = world.create("Look");
    engine->Look_Obj = &probe->transform();
    world.step(1, kFixedStep);
    EXPECT_EQ(engine->transform().rotation(), math::identity());
    const Vec3 towardWaypoint = glm::normalize(Vec3(100, 0, 100));
    EXPECT_NEAR(glm::dot(probe->transform().forward(), towardWaypoint), 1, 1e-4);

    GameManager::speed = 10;
    world.step(1, kFixedStep);
    EXPECT_EQ(probe->transform().position(), engine->transform().position());
    // The blend factor is 0.02 * 3 = 0.06, so one frame closes about 6 percent of the 45 degree
    // gap.
    const Quat expected = math::nlerp(math::identity(), probe->transform().rotation(), kFixedStep * 3);
    EXPECT_NEAR(glm::dot(engine->transform().rotation(), expected), 1, 1e-4);
    EXPECT_LT(glm::dot(engine->transform().forward(), towardWaypoint), 0.99f);  // not yet facing it
}

// Pitch is speed / 50 and stops at 1: 25 gives 0.5, and 51 gives the same as 50.
TEST_F(RouteFollowerTest, PitchFollowsSpeedUpToFifty) {
    auto* engine = follower<TrainScript>("100");
    AudioSource* sound = soundFor(engine);
    const std::pair<int, float> cases[] = {{0, 0.0f}, {25, 0.5f}, {50, 1.0f}, {51, 1.0f}, {120, 1.0f}};
    for (const auto& [speed, pitch] : cases) {
        GameManager::speed = speed;
        world.step(1, kFixedStep);
        EXPECT_FLOAT_EQ(sound->pitch(), pitch) << "speed " << speed;
    }
}

// The sound waits for the first movement, and after that a stop does not end it. The long path
// keeps waypoints ahead of the train for the whole test.
TEST_F(RouteFollowerTest, RunningSoundStartsOnMovingKeepsAtRestAndFollowsTheSoundSwitch) {
    auto* engine = follower<TrainScript>("100", 40);
    AudioSource* sound = soundFor(engine);
    world.step(3, kFixedStep);
    EXPECT_FALSE(sound->isPlaying());
    GameManager::speed = 1;
    world.step(1, kFixedStep);
    EXPECT_TRUE(sound->isPlaying());
    GameManager::speed = 0;
    world.step(3, kFixedStep);
    EXPECT_TRUE(sound->isPlaying()) << "a train at rest keeps its sound, at pitch 0";

    GameManager::speed = 40;
    // The stored value 1 means sound off and 0 means on. The follower notices the change in its
    // next frame, without being told.
    PrefStore::SetInt(keys::SoundOnOff, 1);
    world.step(1, kFixedStep);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(engine->isSoundOn);
    PrefStore::SetInt(keys::SoundOnOff, 0);
    world.step(1, kFixedStep);
    EXPECT_TRUE(sound->isPlaying());

    // Restarted only on a change: a sound stopped by someone else stays stopped.
    sound->Stop();
    world.step(3, kFixedStep);
    EXPECT_FALSE(sound->isPlaying());
}

// No AudioSource is set here. isSoundOn still becomes true and the train moves, so a missing sound
// must neither block driving nor raise an error.
TEST_F(RouteFollowerTest, ASilentSceneStillDrives) {
    auto* engine = follower<TrainScript>("100");
    GameManager::speed = 60;
    world.step(2, kFixedStep);
    EXPECT_TRUE(engine->isSoundOn);
    EXPECT_GT(engine->transform().position().z, 0);
    EXPECT_TRUE(world.errors.empty());
}

// SavePoint is read when the second is over and not at the start, so a value written in between
// still counts. At 0.92 s the index is the old 2, at 1.04 s it is 17. The coaches take it too,
// without a plan or a path, and the later change to 3 is ignored.
TEST_F(RouteFollowerTest, OneSecondAfterStartEveryFollowerTakesTheSavePoint) {
    auto* engine = follower<TrainScript>("100", 30);
    auto* coach1 = world.add<TrainCoach1>("Coach1");
    auto* coach3 = world.add<TrainCoach3>("Coach3");
    engine->currentPoint = 2;
    world.step(1, kFixedStep);
    TrainScript::SavePoint = 17;  // the station restore writes it after the followers start
    world.runFor(0.9, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 2);
    world.runFor(0.12, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 17);
    EXPECT_EQ(coach1->currentPoint, 17);
    EXPECT_EQ(coach3->currentPoint, 17);
    TrainScript::SavePoint = 3;
    world.runFor(2, kFixedStep);
    EXPECT_EQ(engine->currentPoint, 17) << "taken once";
}

// The locomotive moves under all four plans, the coach under "1R2L3L4L" alone. Under the other
// three a coach stays at the origin, as it would with an unknown plan.
TEST_F(RouteFollowerTest, CoachesFollowTheLocomotivesPlansExceptThree) {
    for (const char* plan : {"1R2R3R", "1R2R3L4R", "1R2L3L4L5R6R", "1R2L3L4L"}) {
        SCOPED_TRACE(plan);
        auto* engine = follower<TrainScript>(plan);
        auto* coach = follower<TrainCoach2>(plan);
        GameManager::speed = 60;
        world.step(2, kFixedStep);
        const bool coachKnows = std::string(plan) == "1R2L3L4L";
        EXPECT_NE(engine->transform().position(), Vec3(0, 0, 0));
        EXPECT_EQ(coach->transform().position() != Vec3(0, 0, 0), coachKnows);
        // Both are removed before the next plan, and the step of zero length runs a frame without
        // letting time pass.
        world.engine.destroy(&engine->gameObject());
        world.engine.destroy(&coach->gameObject());
        world.step(1, 0);
    }
}

// Index 2 is within path, which has 6 entries, but beyond firstLeftPath, cut here to 2. The
// follower has to stand, keep its index and report the array by name, once over five frames. When
// the flag selects path again, the same index is good and it drives on.
TEST_F(RouteFollowerTest, AnArrayShorterThanPathIsReportedOnceAndNothingIsReadBeyondIt) {
    auto* engine = follower<TrainCoach1>("1L_Turn", 6);
    engine->firstLeftPath.resize(2);
    engine->currentPoint = 2;
    GameManager::speed = 60;
    world.step(5, kFixedStep);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("Engine/TrainCoach1.firstLeftPath"), std::string::npos) << world.errors[0];
    EXPECT_EQ(engine->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(engine->currentPoint, 2);
    GameManager::isFirstLeftTurn = true;  // back on an array that is long enough
    world.step(1, kFixedStep);
    EXPECT_GT(engine->transform().position().z, 0);
}

// Compares the complete list in order, so adding, renaming or moving a registered field fails
// here. The field "enabled" is left out of the comparison. For the second and third coach
// currentPoint must not be registered, although they have one when the game runs.
TEST_F(RouteFollowerTest, ScenesSetTheFollowerFieldsInOrderAndOnlyTheFirstCoachsIndex) {
    auto names = [](const TypeInfo& t) {
        std::vector<std::string> out;
        for (const FieldInfo* f : t.fields())
            if (f->name != "enabled") out.push_back(f->name);
        return out;
    };
    const std::vector<std::string> withIndex = {
        "trainSound",     "totalTurns",    "path",           "firstRightPath",  "firstLeftPath",   "secondRightPath",
        "secondLeftPath", "thirdLeftPath", "thirdRightPath", "fourthRightPath", "currentPoint",    "Look_Obj"};
    std::vector<std::string> withoutIndex = withIndex;
    std::erase(withoutIndex, "currentPoint");
    EXPECT_EQ(names(TypeRegistry::get<TrainScript>()), withIndex);
    EXPECT_EQ(names(TypeRegistry::get<TrainCoach1>()), withIndex);
    EXPECT_EQ(names(TypeRegistry::get<TrainCoach2>()), withoutIndex);
    EXPECT_EQ(names(TypeRegistry::get<TrainCoach3>()), withoutIndex);
    EXPECT_NE(TypeRegistry::find("TrainCoach3"), nullptr);
}

}  // namespace
}  // namespace tsim
