#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driving/GamePlayManager.h"
#include "movement/AITrainScript.h"
#include "movement/AI_Coach.h"
#include "platform/core/Transform.h"
#include "platform/media/Renderer.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Ten steps make 0.2 s, which is the factor in the distance checks below.
constexpr double kStep = 0.02;

// Base of the fixtures below, which add a signal or a controller to the vehicles built here.
class AITrainTest : public ::testing::Test {
protected:
    // GameManager's state is static and would otherwise carry over from one test to the next.
    AITrainTest() { resetGameState(); }

    // Waypoints along +X, far enough apart that a few frames never reach one.
    std::vector<Ref<Transform>> line(const std::string& name, int count, float z = 0) {
        std::vector<Ref<Transform>> out;
        for (int i = 0; i < count; ++i) {
            SceneObject* w = world.create(name + std::to_string(i));
            w->transform().setPosition(Vec3(1000.0f * static_cast<float>(i + 1), 0, z));
            out.emplace_back(&w->transform());
        }
        return out;
    }

    // The number of waypoints matters beyond the length of the path, because the vehicle's speed
    // depends on it: 4 give 75 and 5 give 35. The coaches get paths of their own, 5 units to the
    // side.
    AITrainScript* vehicle(const std::string& name, int waypoints, int coaches = 0) {
        auto* v = world.add<AITrainScript>(name);
        v->path = line(name + "_wp", waypoints);
        for (int i = 0; i < coaches; ++i) {
            auto* c = world.add<AI_Coach>(name + "_coach" + std::to_string(i));
            c->path = line(name + "_coach_wp", 6, -5);
            v->Coach.emplace_back(&c->gameObject());
        }
        return v;
    }
    // Dereferences the component without a check, so it is meant for coaches that vehicle() built,
    // not for a bare object.
    static AI_Coach& coach(AITrainScript* v, size_t i) { return *v->Coach[i]->GetComponent<AI_Coach>(); }
    // Objects start at x = 0 and head along +X, so x alone gives the distance. A coach also drifts
    // toward z = -5, but over 7 units that costs less than 0.0001, well inside the tolerance.
    static float travelled(const Behaviour& b) { return b.transform().position().x; }

    test::TestWorld world;
};

// The flag is set before the first frame, as a scene could do, and starting up clears it. This is
// why the other tests step once before they set it.
TEST_F(AITrainTest, StandsUntilStartedWhateverTheSceneSaid) {
    auto* v = vehicle("AI", 5);
    v->isAITrainStart = true;
    world.step(5, kStep);
    EXPECT_FALSE(v->isAITrainStart);
    EXPECT_EQ(travelled(*v), 0);
}

// In 0.2 s the vehicle with 4 waypoints covers 15 units and the one with 5 covers 7.
TEST_F(AITrainTest, ShortRunsGoAtSeventyFiveAndLongerOnesAtThirtyFive) {
    auto* four = vehicle("Four", 4);
    auto* five = vehicle("Five", 5);
    world.step(1, kStep);
    four->isAITrainStart = five->isAITrainStart = true;
    world.step(10, kStep);
    EXPECT_NEAR(travelled(*four), 75 * 0.2, 1e-3);
    EXPECT_NEAR(travelled(*five), 35 * 0.2, 1e-3);
}

TEST_F(AITrainTest, CoachesStartWithTheirVehicleAndRunAtThirtyFive) {
    auto* v = vehicle("AI", 4, 2);
    world.step(1, kStep);
    world.step(3, kStep);
    EXPECT_FALSE(coach(v, 0).isAIStart);
    EXPECT_EQ(travelled(coach(v, 1)), 0);

    v->isAITrainStart = true;
    world.step(1, kStep);  // the vehicle ticks first here, so its coaches move in this frame too
    EXPECT_TRUE(coach(v, 0).isAIStart);
    // With the frame above this makes ten, or 0.2 s. A coach that joined one frame late would be
    // at 6.3 instead of 7 and fail the check.
    world.step(9, kStep);
    EXPECT_NEAR(travelled(coach(v, 0)), 35 * 0.2, 1e-3);
    EXPECT_NEAR(travelled(coach(v, 1)), 35 * 0.2, 1e-3);
}

// It takes three frames: the first starts the objects, the second passes the only waypoint, and
// the third finds the path used up and stops the coach as well.
TEST_F(AITrainTest, AtTheEndOfItsPathTheVehicleAndItsCoachesStandInTheSameFrame) {
    auto* v = world.add<AITrainScript>("AI");
    SceneObject* last = world.create("wp");
    last->transform().setPosition(Vec3(5, 0, 0));  // within reach: passed in the first frame
    v->path = {&last->transform()};
    auto* c = world.add<AI_Coach>("AI_coach");
    c->path = line("coach_wp", 3);
    v->Coach = {&c->gameObject()};
    world.step(1, kStep);
    v->isAITrainStart = true;
    world.step(1, kStep);
    // An index equal to the number of waypoints means the path is finished.
    EXPECT_EQ(v->currentPoint, 1);
    world.step(1, kStep);
    EXPECT_FALSE(c->isAIStart);
    const float coachAt = travelled(*c);
    const Vec3 vehicleAt = v->transform().position();
    world.step(5, kStep);
    EXPECT_EQ(v->transform().position(), vehicleAt);
    EXPECT_EQ(travelled(*c), coachAt);
}

TEST_F(AITrainTest, TheEndOfTheDriveStopsEveryVehicleAndItsCoachesForGood) {
    auto* a = vehicle("A", 5, 1);
    auto* b = vehicle("B", 3);
    world.step(1, kStep);
    a->isAITrainStart = b->isAITrainStart = true;
    world.step(3, kStep);
    gameState.isGameOver = true;
    world.step(1, kStep);
    EXPECT_FALSE(a->isAITrainStart);
    EXPECT_FALSE(b->isAITrainStart);
    EXPECT_FALSE(coach(a, 0).isAIStart);
    const float aAt = travelled(*a), bAt = travelled(*b), cAt = travelled(coach(a, 0));
    gameState.isGameOver = false;  // stays stopped: nothing restarts it by itself
    world.step(5, kStep);
    EXPECT_EQ(travelled(*a), aAt);
    EXPECT_EQ(travelled(*b), bAt);
    EXPECT_EQ(travelled(coach(a, 0)), cAt);
}

// The probe is put at the vehicle's position and faces the waypoint at once; the vehicle then
// turns toward the probe's direction by a part in each frame.
TEST_F(AITrainTest, TurnsThroughItsProbeWhileRunning) {
    auto* v = vehicle("AI", 5);
    SceneObject* probe = world.create("probe");
    v->Look_Obj = &probe->transform();
    world.step(1, kStep);
    v->isAITrainStart = true;
    world.step(1, kStep);
    EXPECT_EQ(probe->transform().position(), v->transform().position());
    EXPECT_NEAR(probe->transform().forward().x, 1, 1e-4);
    // The x of the forward direction is 1 when facing the waypoints on +X. A value below 0.5 means
    // that less than 30 degrees of the turn from +Z has been made.
    const float turned = v->transform().forward().x;
    EXPECT_GT(turned, 0);
    EXPECT_LT(turned, 0.5f);  // a part of the way per frame
}

// Three running frames meet the same bad coach, yet one error is expected. Its text names the
// object, the type and the field, so the scene entry can be found.
TEST_F(AITrainTest, ACoachWithoutAnAICoachIsReportedOnce) {
    auto* v = vehicle("AI", 5);
    v->Coach.emplace_back(world.create("bare"));
    world.step(1, kStep);
    v->isAITrainStart = true;
    world.step(3, kStep);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("AI/AITrainScript.Coach"), std::string::npos) << world.errors[0];
}

// ---- the signal this vehicle governs ----

class AISignalTest : public AITrainTest {
protected:
    // The head has two materials so that a test can tell the lamp in slot 0 from the pole in slot
    // 1. Red begins lit and green dark, which makes the later switch visible. The closing step
    // starts the blink, and the times in the tests count on it.
    AISignalTest() {
        train = vehicle("AI", 5);
        SceneObject* signalHead = world.create("SignalHead");
        head = signalHead->AddComponent<Renderer>();
        head->setMaterials({"head_lamp", "head_pole"});
        train->Signal_Obj = signalHead;
        train->Sig_NEW_Matirial = {"lamp_off", "lamp_red", "lamp_green"};
        red = world.create("Red");
        green = world.create("Green");
        green->SetActive(false);
        train->redLight = red;
        train->greenLight = green;
        world.step(1, kStep);  // started at t = 0.02
    }
    std::string lamp() const { return head->materials()[0]; }

    AITrainScript* train = nullptr;
    Renderer* head = nullptr;
    SceneObject* red = nullptr;
    SceneObject* green = nullptr;
};

// Each check falls in the middle of a half-second phase (the blink started at t = 0.02).
TEST_F(AISignalTest, BlinksEveryHalfSecondBetweenOffAndRed) {
    // The lamp changes at about 0.52, 1.02, 1.52 and 2.02 s. At 0.48 the scene's own material is
    // therefore still there, and the checks at 0.80, 1.30, 1.80 and 2.30 see off, red, off, red.
    world.runFor(0.46, kStep);  // t = 0.48
    EXPECT_EQ(lamp(), "head_lamp");
    world.runFor(0.32, kStep);  // t = 0.80
    EXPECT_EQ(lamp(), "lamp_off");
    // The blink may replace slot 0 alone; the pole keeps its material.
    EXPECT_EQ(head->materials()[1], "head_pole");
    world.runFor(0.5, kStep);
    EXPECT_EQ(lamp(), "lamp_red");
    world.runFor(0.5, kStep);
    EXPECT_EQ(lamp(), "lamp_off");
    world.runFor(0.5, kStep);
    EXPECT_EQ(lamp(), "lamp_red");
}

// The red and green objects switch within the call, but the head waits for its next phase: green
// at 1.32 s, off at 1.82, green again at 2.32. The blink goes on, with green in place of red.
TEST_F(AISignalTest, OnceTheSectionIsClearTheSecondHalfShowsGreenAndTheLampsChange) {
    world.runFor(0.8, kStep);  // t = 0.82, in the first half of a blink
    train->signalOnForUserTrain();
    EXPECT_FALSE(red->activeSelf());
    EXPECT_TRUE(green->activeSelf());
    world.runFor(0.5, kStep);
    EXPECT_EQ(lamp(), "lamp_green");
    world.runFor(0.5, kStep);
    EXPECT_EQ(lamp(), "lamp_off");
    world.runFor(0.5, kStep);
    EXPECT_EQ(lamp(), "lamp_green");
}

// Two seconds cover several blink phases, so a missing renderer or lamp would have had time to be
// reported. The index still moves to 2, the place of the green material in the list.
TEST_F(AITrainTest, AVehicleWithoutSignalOrLampsNeedsNone) {
    auto* v = vehicle("Boat", 5);
    world.step(1, kStep);
    v->signalOnForUserTrain();
    world.runFor(2, kStep);
    EXPECT_EQ(v->signal_index, 2);
    EXPECT_TRUE(world.errors.empty());
}

// ---- the controller's track events ----

class AITrainTravelsTest : public AITrainTest {
protected:
    // Builds the controller with its cab lamp and three vehicles. The lamp objects are dark before
    // the first step and are put out again after it, so a lit lamp in a test comes from the event
    // that the test sent.
    AITrainTravelsTest() {
        SceneObject* allScripts = world.create("AllScripts");
        controller = allScripts->AddComponent<GamePlayManager>();
        SceneObject* lampObject = world.create("SignalLamp");
        lampImage = lampObject->AddComponent<Image>();
        lampImage->setEnabled(false);
        lampBackground = world.create("SignalLampBG");
        lampBackground->SetActive(false);
        controller->signalImg = lampImage;
        controller->signalImg_BG_OBJ = lampBackground;
        controller->signalSprite = {"lamp_red", "lamp_amber", "lamp_green"};
        // Both lists are filled in the same order, so trains[i] is the vehicle the controller uses
        // while aiIndex is i.
        for (int i = 0; i < 3; ++i) {
            trains.push_back(vehicle("AITrain" + std::to_string(i), 5));
            controller->totalAITrain.emplace_back(&trains.back()->gameObject());
        }
        world.step(1, kStep);
        // The controller's start boards the passengers under the red lamp and reports the drive
        // widgets this small scene lacks; these tests look only at the track events.
        world.errors.clear();
        lampImage->setEnabled(false);
        lampBackground->SetActive(false);
    }

    GamePlayManager* controller = nullptr;
    Image* lampImage = nullptr;
    SceneObject* lampBackground = nullptr;
    std::vector<AITrainScript*> trains;
};

// Event 1 starts the train at aiIndex; event 2 stops it and raises aiIndex by one. The last event
// 2 meets a train that never started and still moves on, which leaves aiIndex at 3, one past the
// last train. No frame runs in between, so the flags change within the call.
TEST_F(AITrainTravelsTest, StartAndStopTheCurrentTrainThenPassTheRoleOn) {
    EXPECT_EQ(GamePlayManager::instance.get(), controller);
    controller->aiTrainTravels(1);
    EXPECT_TRUE(trains[0]->isAITrainStart);
    controller->aiTrainTravels(2);
    EXPECT_FALSE(trains[0]->isAITrainStart);
    EXPECT_EQ(controller->aiIndex, 1);
    controller->aiTrainTravels(1);
    EXPECT_TRUE(trains[1]->isAITrainStart);
    controller->aiTrainTravels(2);
    controller->aiTrainTravels(2);
    EXPECT_FALSE(trains[1]->isAITrainStart);
    EXPECT_FALSE(trains[2]->isAITrainStart);
    EXPECT_EQ(controller->aiIndex, 3);
}

// Event 3 acts on the train at aiIndex alone and leaves the index as it is. The lamp is still lit
// after 2.9 s and dark after 3.1 s.
TEST_F(AITrainTravelsTest, ClearedSectionTurnsTheTrainsSignalAndShowsTheGreenLampForThreeSeconds) {
    controller->aiIndex = 1;
    controller->aiTrainTravels(3);
    EXPECT_EQ(trains[1]->signal_index, 2);
    EXPECT_EQ(trains[0]->signal_index, 1);
    EXPECT_TRUE(lampImage->enabled());
    EXPECT_EQ(lampImage->sprite, "lamp_green");
    EXPECT_TRUE(lampBackground->activeSelf());
    world.runFor(2.9, kStep);
    EXPECT_TRUE(lampImage->enabled());
    world.runFor(0.2, kStep);
    EXPECT_FALSE(lampImage->enabled());
    EXPECT_FALSE(lampBackground->activeSelf());
    EXPECT_EQ(controller->aiIndex, 1);
}

// Numbers other than 1, 2 and 3, a negative one included, must leave trains, signals, index and
// lamp untouched.
TEST_F(AITrainTravelsTest, OtherEventsDoNothing) {
    for (int flag : {0, 4, 7, -1}) controller->aiTrainTravels(flag);
    for (auto* t : trains) {
        EXPECT_FALSE(t->isAITrainStart);
        EXPECT_EQ(t->signal_index, 1);
    }
    EXPECT_EQ(controller->aiIndex, 0);
    EXPECT_FALSE(lampImage->enabled());
}

// With three trains the valid indexes are 0 to 2. At 3 the event must not raise the index further,
// and the error names the list that ran out.
TEST_F(AITrainTravelsTest, AnEventPastTheLastTrainIsReportedAndChangesNothing) {
    controller->aiIndex = 3;
    controller->aiTrainTravels(2);
    EXPECT_EQ(controller->aiIndex, 3);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("AllScripts/GamePlayManager.totalAITrain"), std::string::npos) << world.errors[0];
}

// These names are looked up as text, so renaming a field or the method in the registration would
// fail here. Calling through the registry must have the same effect as calling the method
// directly.
TEST_F(AITrainTravelsTest, TheControllersFieldsAreSetByName) {
    for (const char* name : {"signalSprite", "totalAITrain", "boatObject", "FlyingPlaneObj", "signalImg", "signalImg_BG_OBJ"})
        EXPECT_NE(TypeRegistry::get<GamePlayManager>().findField(name), nullptr) << name;
    const MethodInfo* travels = TypeRegistry::get<GamePlayManager>().findMethod("aiTrainTravels");
    ASSERT_NE(travels, nullptr);
    travels->call(*controller, MethodArg{1});
    EXPECT_TRUE(trains[0]->isAITrainStart);
}

}  // namespace
}  // namespace tsim
