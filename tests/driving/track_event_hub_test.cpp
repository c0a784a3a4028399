#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "driving/DriveScene.h"
#include "driving/TrainDetectingScript.h"
#include "movement/AITrainScript.h"
#include "scenery/Scalling.h"
#include "state/GameState.h"

namespace tsim {
namespace {

using test::kExactStep;

// A drive scene with the movers the hub recognises, other vehicles and the bonus buttons.
struct HubWorld {
    // Members are initialised in declaration order: world, seeded, scene. The comma expression
    // exists to run seedPlayer() between the other two, so that the player's data is there before
    // the drive scene is built. Moving the seeded member would change that.
    HubWorld() : seeded((test::seedPlayer(), true)), scene(world) {
        for (int i = 0; i < 2; ++i) {
            // Two trains let a test tell whether the hub acts on the one that aiIndex selects or
            // on both. A train has the same index in otherTrains and in totalAITrain.
            otherTrains.push_back(world.add<AITrainScript>("OtherTrain" + std::to_string(i)));
            scene.controller->totalAITrain.emplace_back(&otherTrains.back()->gameObject());
        }
        boat = world.add<AITrainScript>("Boat");
        plane = world.add<AITrainScript>("Plane");
        scene.controller->boatObject = &boat->gameObject();
        scene.controller->FlyingPlaneObj = &plane->gameObject();
        hornButton = world.create("HornBtn");
        hornPulse = hornButton->AddComponent<Scalling>();
        // Both pulses begin disabled, so finding one enabled later shows that a start zone
        // switched it on.
        hornPulse->setEnabled(false);
        wiperButton = world.create("WiperBtn");
        wiperPulse = wiperButton->AddComponent<Scalling>();
        wiperPulse->setEnabled(false);
        step();
    }

    void step(int frames = 1) { world.step(frames, kExactStep); }
    void runFor(double s) { world.runFor(s, kExactStep); }

    // A trigger of that name on the line, away from everything else.
    TrainDetectingScript* trackTrigger(const std::string& name) {
        // The counter spaces the triggers 100 units apart: the first at z 1000, the second at z
        // 1100, so passing one does not touch the next.
        const Vec3 at(0, 0, 1000.0f + 100.0f * static_cast<float>(triggers++));
        return scene.trigger<TrainDetectingScript>(name, at);
    }
    // A mover of that name: a moving body far from the line.
    SceneObject* mover(const std::string& name) {
        SceneObject* o = world.create(name);
        o->transform().setPosition(Vec3(500, 0, 0));
        o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>()->size = Vec3(2, 2, 2);
        return o;
    }
    // Puts the mover inside the trigger for a few physics steps.
    void enter(SceneObject& who, const TrainDetectingScript& where) {
        who.transform().setPosition(where.transform().position());
        step(3);
    }
    void leave(SceneObject& who) {
        // Movers are created at x 500, so a body that leaves goes to the opposite side and does
        // not land on one still waiting there.
        who.transform().setPosition(Vec3(-500, 0, 0));
        step(3);
    }
    // The train passes through a trigger of that name.
    TrainDetectingScript* pass(const std::string& name) {
        TrainDetectingScript* t = trackTrigger(name);
        // The new trigger gets a frame of its own before the train is placed inside it.
        step();
        enter(*scene.train, *t);
        leave(*scene.train);
        return t;
    }

    test::TestWorld world;
    bool seeded;
    test::DriveScene scene;
    std::vector<AITrainScript*> otherTrains;
    AITrainScript* boat = nullptr;
    AITrainScript* plane = nullptr;
    SceneObject* hornButton = nullptr;
    Scalling* hornPulse = nullptr;
    SceneObject* wiperButton = nullptr;
    Scalling* wiperPulse = nullptr;
    int triggers = 0;
};

// ---- the table: every own-object name the train can enter ----

struct Row {
    // The trigger's name, the state to set up before the train enters, and the checks to run
    // afterwards. The functions capture by value, because a row outlives the helper that made it.
    std::string name;
    std::function<void(HubWorld&)> before;
    std::function<void(HubWorld&)> expect;
};

void noPreparation(HubWorld&) {}

Row speedBoard(int limit) {
    return {std::to_string(limit), [](HubWorld&) { GameManager::speedLimit_Min = 7; },
            [limit](HubWorld&) {
                EXPECT_EQ(GameManager::speedLimit, limit);
                EXPECT_EQ(GameManager::speedLimit_Min, 7);  // the board sets the maximum only
            }};
}

Row turnZone(const std::string& name) {
    return {name, [](HubWorld&) { PrefStore::SetInt(keys::TURN_GEAR, 2); },
            [name](HubWorld& h) {
                EXPECT_TRUE(*turnWindow(name));
                // The gear must still be 2 shortly before the delay is over and 0 shortly after:
                // 0.2 s short of it, then 0.1 s past it. The few frames that enter() has already
                // used shift both checks slightly later.
                h.runFor(TrainDetectingScript::kGearResetSeconds - 0.2);
                EXPECT_EQ(PrefStore::GetInt(keys::TURN_GEAR), 2);
                h.runFor(0.3);
                EXPECT_EQ(PrefStore::GetInt(keys::TURN_GEAR), 0);
            }};
}

Row hand(const std::string& name, bool right, bool on) {
    return {name,
            [right, on](HubWorld& h) {
                // An Off row first starts the routine, under the same name that is asked for
                // later, so that there is something to stop. An On row begins with none running.
                if (on) return;
                GamePlayManager& c = *h.scene.controller;
                if (right) c.StartRoutine("waitForRightHandTutorial", c.waitForRightHandTutorial());
                else c.StartRoutine("waitForLeftHandTutorial", c.waitForLeftHandTutorial());
            },
            [right, on](HubWorld& h) {
                const char* routine = right ? "waitForRightHandTutorial" : "waitForLeftHandTutorial";
                SceneObject* object = right ? h.scene.rightHand : h.scene.leftHand;
                EXPECT_EQ(h.scene.controller->IsRoutineRunning(routine), on);
                EXPECT_EQ(object->activeSelf(), on);
            }};
}

std::vector<Row> rows() {
    std::vector<Row> r;
    for (int limit : {180, 150, 120, 100, 80, 50, 20}) r.push_back(speedBoard(limit));
    r.push_back({"Complet", noPreparation, [](HubWorld&) { EXPECT_TRUE(GameManager::isGameCompleted); }});
    // The index aiIndex starts at 0, so only the first train may set off.
    r.push_back({"AITrainStart", noPreparation, [](HubWorld& h) {
                     EXPECT_TRUE(h.otherTrains[0]->isAITrainStart);
                     EXPECT_FALSE(h.otherTrains[1]->isAITrainStart);
                 }});
    // Stopping also moves aiIndex from 0 to 1, so the next start trigger addresses the second
    // train.
    r.push_back({"AITrainStop", [](HubWorld& h) { h.otherTrains[0]->isAITrainStart = true; },
                 [](HubWorld& h) {
                     EXPECT_FALSE(h.otherTrains[0]->isAITrainStart);
                     EXPECT_EQ(h.scene.controller->aiIndex, 1);
                 }});
    r.push_back({"GameOver", [](HubWorld&) { GameManager::failReason = "Signal Missed"; },
                 [](HubWorld& h) {
                     EXPECT_TRUE(h.scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
                     EXPECT_TRUE(GameManager::isGameOver);
                     EXPECT_EQ(GameManager::failReason, "Signal Missed");  // left as it was
                 }});
    r.push_back({"ACCU_BONUS_START", noPreparation, [](HubWorld& h) {
                     EXPECT_EQ(PrefStore::GetInt(keys::CROSSING_HORN), 1);
                     EXPECT_TRUE(h.hornPulse->enabled());
                     EXPECT_FALSE(h.wiperPulse->enabled());
                 }});
    r.push_back({"ACCU_BONUS_STOP", [](HubWorld&) { PrefStore::SetInt(keys::CROSSING_HORN, 1); },
                 [](HubWorld&) { EXPECT_EQ(PrefStore::GetInt(keys::CROSSING_HORN), 0); }});
    r.push_back({"WIPER_BONUS_START", noPreparation, [](HubWorld& h) {
                     EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 1);
                     EXPECT_TRUE(h.wiperPulse->enabled());
                     EXPECT_FALSE(h.hornPulse->enabled());
                 }});
    r.push_back({"WIPER_BONUS_STOP", [](HubWorld&) { PrefStore::SetInt(keys::WIPER_ON_BONUS, 1); },
                 [](HubWorld&) { EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 0); }});
    for (const char* zone : {"FirstRight", "SecondRight", "ThirdRight", "FourthRight", "FirstLeft", "SecondLeft", "ThirdLeft"})
        r.push_back(turnZone(zone));
    r.push_back({"BoatStart", noPreparation, [](HubWorld& h) {
                     EXPECT_TRUE(h.boat->isAITrainStart);
                     EXPECT_FALSE(h.plane->isAITrainStart);
                 }});
    // The plane is set moving beforehand, since a start from rest could not tell a toggle from a
    // plain start.
    r.push_back({"PlaneStart", [](HubWorld& h) { h.plane->isAITrainStart = true; },
                 [](HubWorld& h) { EXPECT_FALSE(h.plane->isAITrainStart); }});  // toggled
    r.push_back(hand("RightHandOn", /*right=*/true, /*on=*/true));
    r.push_back(hand("RightHandOff", true, false));
    r.push_back(hand("LeftHandOn", false, true));
    r.push_back(hand("LeftHandOff", false, false));
    // The sound is stopped beforehand, so that hearing it afterwards is the trigger's doing.
    r.push_back({"STATION_SOUND_ON", [](HubWorld& h) { h.scene.soundManager->Station_Sou->Stop(); },
                 [](HubWorld& h) { EXPECT_TRUE(h.scene.soundManager->Station_Sou->isPlaying()); }});
    r.push_back({"STATION_SOUND_OFF", noPreparation,
                 [](HubWorld& h) { EXPECT_FALSE(h.scene.soundManager->Station_Sou->isPlaying()); }});
    return r;
}

TEST(TrackEventHub, EachNamedTriggerHasItsEffectWhenTheTrainEnters) {
    std::set<std::string> tested;
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        tested.insert(row.name);
        // A new world for each row keeps the effect of one trigger from reaching the checks of the
        // next.
        HubWorld h;
        GameManager::newStationName = "before";
        TrainDetectingScript* t = h.trackTrigger(row.name);
        row.before(h);
        h.step();
        h.enter(*h.scene.train, *t);
        row.expect(h);
        // A name with an effect of its own must not be taken for a station name as well, which
        // would overwrite this marker.
        EXPECT_EQ(GameManager::newStationName, "before");
        // The part after the check is evaluated only on failure, so front() is not called on an
        // empty list.
        EXPECT_TRUE(h.world.errors.empty()) << h.world.errors.front();
    }
    // Checks the other direction: a name in the hub's own list that no row has used fails here, so
    // a new trigger name needs a new row.
    for (std::string_view name : TrainDetectingScript::trainTriggerNames())
        EXPECT_TRUE(tested.count(std::string(name))) << "no test for \"" << name << "\"";
}

TEST(TrackEventHub, AnyOtherNameIsRecordedAsTheStationName) {
    HubWorld h;
    h.pass("Vadodara");
    EXPECT_EQ(GameManager::newStationName, "Vadodara");
}

TEST(TrackEventHub, OnlyTheTrainSetsOffTheTable) {
    HubWorld h;
    SceneObject* other = h.mover("AITrain");
    TrainDetectingScript* board = h.trackTrigger("120");
    h.step();
    h.enter(*other, *board);
    // The board says 120, but the train has not passed it, so the limit must still be the 50 it
    // started with.
    EXPECT_EQ(GameManager::speedLimit, 50);
}

TEST(TrackEventHub, MissingVehiclesAreReportedWithTheControllersField) {
    HubWorld h;
    h.scene.controller->boatObject = nullptr;
    h.pass("BoatStart");
    // One missing reference must give exactly one error. The assertion also protects the index in
    // the next line.
    ASSERT_EQ(h.world.errors.size(), 1u);
    EXPECT_NE(h.world.errors[0].find("boatObject"), std::string::npos) << h.world.errors[0];
}

// ---- crashes and the other train at the signal ----

TEST(TrackEventHub, TheLocomotiveRunningIntoABodyIsACrash) {
    // A crash takes two names: the mover is Engine_New, and the object carrying the hub has one of
    // these. The game is over at once, with its reason set, while the popup is looked for only
    // after the crash has run for about a second.
    for (const char* body : {"Engine_New", "Coach", "Obstruct", "Couch_body", "Engin 2", "Train_body"}) {
        SCOPED_TRACE(body);
        HubWorld h;
        SceneObject* locomotive = h.mover("Engine_New");
        TrainDetectingScript* t = h.trackTrigger(body);
        h.step();
        h.enter(*locomotive, *t);
        EXPECT_EQ(h.scene.controller->state(), DriveState::Crashing);
        EXPECT_TRUE(GameManager::isGameOver);
        EXPECT_EQ(GameManager::failReason, "Train Crash");
        h.runFor(1.05);
        EXPECT_TRUE(h.scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    }
}

TEST(TrackEventHub, OtherContactsAreNoCrash) {
    struct Case {
        const char* mover;
        const char* own;
    };
    // Each case gets one half of the pair wrong: Train and AITrain are not the locomotive's name,
    // and Fence is not one of the bodies.
    for (const Case c : {Case{"Train", "Coach"}, Case{"AITrain", "Engine_New"}, Case{"Engine_New", "Fence"}}) {
        SCOPED_TRACE(std::string(c.mover) + " into " + c.own);
        HubWorld h;
        SceneObject* who = std::string(c.mover) == "Train" ? h.scene.train : h.mover(c.mover);
        TrainDetectingScript* t = h.trackTrigger(c.own);
        h.step();
        h.enter(*who, *t);
        EXPECT_FALSE(GameManager::isGameOver);
        EXPECT_NE(h.scene.controller->state(), DriveState::Crashing);
    }
}

TEST(TrackEventHub, TheOtherTrainAtSignalOnClearsTheLine) {
    HubWorld h;
    // Selecting the second train shows that the signal step goes to the train at aiIndex: its
    // signal_index becomes 2 while the first keeps 1.
    h.scene.controller->aiIndex = 1;
    SceneObject* other = h.mover("AITrain");
    TrainDetectingScript* signalOn = h.trackTrigger("SignalOn");
    h.step();
    h.enter(*other, *signalOn);
    EXPECT_EQ(h.otherTrains[1]->signal_index, 2);
    EXPECT_EQ(h.otherTrains[0]->signal_index, 1);
    EXPECT_EQ(h.scene.lamp->sprite, "lamp_green");
    // The train itself at "SignalOn" only names a station.
    h.enter(*h.scene.train, *signalOn);
    EXPECT_EQ(h.otherTrains[0]->signal_index, 1);
    EXPECT_EQ(GameManager::newStationName, "SignalOn");
}

// ---- windows, gear and button pulses ----

TEST(TrackEventHub, AZonePassedTwiceOpensAndClosesItsWindowAndEachPassResetsTheGear) {
    HubWorld h;
    TrainDetectingScript* zone = h.trackTrigger("SecondLeft");
    h.step();
    PrefStore::SetInt(keys::TURN_GEAR, 1);
    h.enter(*h.scene.train, *zone);
    h.leave(*h.scene.train);
    EXPECT_TRUE(h.scene.menu->isSecondLeft);
    h.runFor(5);
    h.enter(*h.scene.train, *zone);
    h.leave(*h.scene.train);
    EXPECT_FALSE(h.scene.menu->isSecondLeft);
    // Each pass runs a gear reset of its own. Had the second pass restarted the wait, the gear
    // would still be 1 here; setting it to 2 afterwards makes the second reset visible five
    // seconds later.
    h.runFor(5);  // 10 s after the first pass
    EXPECT_EQ(PrefStore::GetInt(keys::TURN_GEAR), 0);
    PrefStore::SetInt(keys::TURN_GEAR, 2);
    h.runFor(5);  // and 10 s after the second
    EXPECT_EQ(PrefStore::GetInt(keys::TURN_GEAR), 0);
}

// Here the later zone replaces the earlier wait, unlike the gear reset. At 4.5 s after the first
// zone, 2.5 s after the second, the button still pulses; another 1.5 s completes the four seconds
// of the second zone. The scale of 1.2 imitates a button caught in mid-pulse, so that its return
// to 1 can be seen.
TEST(TrackEventHub, TheHornButtonPulsesUntilFourSecondsAfterTheLatestStartZone) {
    HubWorld h;
    h.pass("ACCU_BONUS_START");
    h.runFor(2);
    h.pass("ACCU_BONUS_START");  // a second zone further on
    h.hornButton->transform().setLocalScale(Vec3(1.2f));
    h.runFor(2.5);  // the first pulse would have ended here
    EXPECT_TRUE(h.hornPulse->enabled());
    h.runFor(1.5);
    EXPECT_FALSE(h.hornPulse->enabled());
    EXPECT_EQ(h.hornButton->transform().localScale(), Vec3(1.0f));
}

TEST(TrackEventHub, ABonusZoneWithoutItsButtonStillOpensTheBonus) {
    HubWorld h;
    h.world.engine.destroy(h.wiperButton);
    h.step();
    h.pass("WIPER_BONUS_START");
    // Runs past the four seconds of a pulse, so that ending it without the button must not report
    // an error either.
    h.runFor(4.5);
    EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 1);
    EXPECT_TRUE(h.world.errors.empty());
}

// ---- station stop zones ----

TEST(TrackEventHub, RestingInAZoneStartsOneStationStopAndLeavingAfterItDeparts) {
    HubWorld h;
    TrainDetectingScript* zone = h.trackTrigger("TrainEndPoint");
    h.step();
    GameManager::speed = 30;
    h.enter(*h.scene.train, *zone);
    EXPECT_FALSE(GameManager::isTrainStop);
    GameManager::speed = 0;
    h.step(3);
    EXPECT_TRUE(GameManager::isTrainStop);
    EXPECT_TRUE(zone->stopStarted());
    EXPECT_EQ(h.scene.controller->state(), DriveState::StationStop);
    const int savedClock = PrefStore::GetInt(keys::LAST_SAVE_TIMER);
    // The train still stands in the zone when the stop is over, so speed 0 alone must not begin
    // another. The state and the unchanged saved clock are both checked for this.
    h.runFor(5.1);  // resting on: no second stop begins
    EXPECT_EQ(h.scene.controller->state(), DriveState::Driving);
    EXPECT_EQ(PrefStore::GetInt(keys::LAST_SAVE_TIMER), savedClock);

    GameManager::speed = 10;
    // Leaving after a served stop clears the global flag and the zone's own mark without failing
    // the drive. The next zone is entered and left at the same speed of 10 and has to count as
    // missed, so the first stop must not carry over to it.
    h.leave(*h.scene.train);
    EXPECT_FALSE(GameManager::isTrainStop);
    EXPECT_FALSE(zone->stopStarted());
    EXPECT_FALSE(GameManager::isGameOver);

    // The next zone driven through fails the drive.
    TrainDetectingScript* next = h.trackTrigger("TrainEndPoint");
    h.step();
    h.enter(*h.scene.train, *next);
    h.leave(*h.scene.train);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::failReason, "Station Missed");
    EXPECT_TRUE(h.scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    EXPECT_EQ(h.scene.controller->state(), DriveState::Failed);
}

TEST(TrackEventHub, SlowingDownInsideAZoneWithoutStoppingIsAMissedStation) {
    HubWorld h;
    TrainDetectingScript* zone = h.trackTrigger("TrainEndPoint");
    h.step();
    GameManager::speed = 40;
    h.enter(*h.scene.train, *zone);
    // A speed of 1 is not a stop, however many frames it lasts; the zone needs 0 before the train
    // leaves.
    GameManager::speed = 1;
    h.step(5);
    h.leave(*h.scene.train);
    EXPECT_EQ(GameManager::failReason, "Station Missed");
}

// Standing at speed 0 in a trigger of another name must neither begin a stop nor, on leaving,
// count as a missed station.
TEST(TrackEventHub, OnlyTheZoneNamedTrainEndPointStopsTheTrain) {
    HubWorld h;
    TrainDetectingScript* other = h.trackTrigger("Platform");
    h.step();
    GameManager::speed = 0;
    h.enter(*h.scene.train, *other);
    h.leave(*h.scene.train);
    EXPECT_FALSE(GameManager::isTrainStop);
    EXPECT_FALSE(GameManager::isGameOver);
}

}  // namespace
}  // namespace tsim
