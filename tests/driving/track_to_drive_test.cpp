// The track-side behaviours in a level scene: announcements reach the drive controller, a red
// signal ends the drive through the menu behaviour, rain sounds through "SOUND", and the speed
// schedule follows the km counter.
#include <gtest/gtest.h>

#include "DriveScene.h"
#include "driving/Rain_StartStop.h"
#include "driving/STARTING_SpeedLimit_MIN_MAX.h"
#include "driving/Signal_Missing.h"
#include "driving/Turn_Signal_Ahead.h"
#include "state/ResetGameState.h"

namespace tsim::test {
namespace {

// The train's kilometre count, the preference store and the game state are static, so they outlive
// each test's world. The destructor puts them back; without that, a kilometre value or a finished
// drive would leak into the next test.
class TrackToDriveTest : public ::testing::Test {
protected:
    // The body runs after world and scene are built, so the player is seeded into a store whose
    // scene already exists.
    TrackToDriveTest() { seedPlayer(); }
    ~TrackToDriveTest() override {
        Station_Distance_Count::Current_Dist_KM = 0;
        PrefStore::useMemory();
        resetGameState();
    }

    // Drives the train into a trigger for one physics step, and out again.
    void pass(Component* onTrigger, const std::string& who = "Train") {
        // The triggers judge the train by its object's name, so another train is played by
        // renaming this one. The old name goes back at the end, so a later pass with the default
        // name is not affected.
        const std::string own = scene.train->name();
        scene.train->setName(who);
        scene.moveTrain(onTrigger->transform().position());
        world.step(2, kExactStep);
        // Trigger spots lie at z = 20 and beyond, so z = -500 is clear of them all. The two steps
        // there let the contact end before the next pass begins.
        scene.moveTrain(Vec3(0, 0, -500));
        world.step(2, kExactStep);
        scene.train->setName(own);
    }
    // The position is advanced before it is used: the first trigger stands at z = 20, the second
    // at 40. No two triggers of a test share a place, so a pass enters just the one it names.
    Vec3 nextSpot() { return Vec3(0, 0, spot_ += 20); }

    TestWorld world;
    // Must stay declared after world: members are built in declaration order and destroyed in
    // reverse, and the scene is made from a reference to the world.
    DriveScene scene{world};

private:
    float spot_ = 0;
};

// ---- announcements ----

TEST_F(TrackToDriveTest, AnnouncementTriggersShowTheirBannerAndTheLastOneStays) {
    struct Row {
        bool signal, left, right;
        const char* banner;
        bool redLamp;
    };
    // When several flags are set, the later one in the order signal, left, right decides the text:
    // signal with right gives "Right Turn Ahead", and so do all three together. The lamp does not
    // follow the text; it lights whenever Signal is set, as the last two rows show.
    const Row rows[] = {
        {true, false, false, "Signal Ahead", true},
        {false, true, false, "Left Turn Ahead", false},
        {false, false, true, "Right Turn Ahead", false},
        {true, false, true, "Right Turn Ahead", true},
        {true, true, true, "Right Turn Ahead", true},
    };
    scene.boardAndDriveOff();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.banner);
        // Put out by hand, so a lit lamp can only come from this row's trigger. Row one lights it,
        // and row two expects it dark.
        scene.lamp->setEnabled(false);
        auto* ahead = scene.trigger<Turn_Signal_Ahead>("AheadBoard", nextSpot());
        ahead->Signal = row.signal;
        ahead->Turn_Left = row.left;
        ahead->Turn_Right = row.right;
        pass(ahead);
        EXPECT_EQ(GameManager::msgDisplay, row.banner);
        EXPECT_TRUE(scene.banner->activeSelf());
        EXPECT_EQ(scene.lamp->enabled(), row.redLamp);
        // The sprite is compared only when the lamp should be lit; for a dark lamp the picture it
        // last held does not matter.
        if (row.redLamp) {
            EXPECT_EQ(scene.lamp->sprite, "lamp_red");
        }
        // Running just past the announcement time checks that the banner goes away by itself. It
        // also means that each row starts with a hidden banner, so seeing it shown proves that
        // this row's trigger did it.
        world.runFor(GamePlayManager::kAnnouncementSeconds + 0.1, kExactStep);
        EXPECT_FALSE(scene.banner->activeSelf());
    }
}

TEST_F(TrackToDriveTest, AnnouncementsNeedThePlayersTrainAndTheControllersObject) {
    scene.boardAndDriveOff();
    auto* ahead = scene.trigger<Turn_Signal_Ahead>("AheadBoard", nextSpot());
    ahead->Signal = true;
    pass(ahead, "AITrain");
    EXPECT_FALSE(scene.banner->activeSelf());

    // With the controller's object inactive the right train gets no announcement either. The
    // message text must stay unset as well as the banner, and the missing receiver must not be
    // reported as an error.
    scene.allScripts->SetActive(false);
    pass(ahead);
    EXPECT_FALSE(scene.banner->activeSelf());
    EXPECT_NE(GameManager::msgDisplay, "Signal Ahead");
    EXPECT_TRUE(world.errors.empty());
}

// ---- signal passed at red ----

class SignalInSceneTest : public TrackToDriveTest {
protected:
    // The base constructor has already run, so scene and nextSpot() are ready here. The green lamp
    // starts hidden, which is how the check sees red: no separate red object is set up. The
    // trigger is wired before the drive starts.
    SignalInSceneTest() {
        greenLamp = hidden(world, "GreenLamp");
        check = scene.trigger<Signal_Missing>("SignalCheck", nextSpot());
        check->Green_Light = greenLamp;
        scene.boardAndDriveOff();
    }
    SceneObject* greenLamp = nullptr;
    Signal_Missing* check = nullptr;
};

TEST_F(SignalInSceneTest, PassingAtRedEndsTheDriveWithTheFailurePopup) {
    pass(check);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::failReason, "Signal Missed");
    EXPECT_TRUE(scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    EXPECT_EQ(PrefStore::GetInt(keys::TRAIN_REPAIR), 0) << "a failed drive leaves the train to repair";
}

TEST_F(SignalInSceneTest, PassingAtGreenKeepsTheDriveGoing) {
    // The lamp changes after the trigger was set up, so this passes only if its state is read at
    // the moment the train goes by.
    greenLamp->SetActive(true);
    pass(check);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_FALSE(scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
}

// ---- rain ----

TEST_F(TrackToDriveTest, RainTriggersStartAndStopTheRainSound) {
    AudioSource* rainSound = addSource(world, "Rain_Sound", scene.sound, true);
    scene.soundManager->Rain_Sound = rainSound;
    SceneObject* rain = hidden(world, "RainEffect");
    // Start and stop are two instances of one component told apart by their flags. Both point at
    // the same rain object, so the second hides what the first showed.
    auto* start = scene.trigger<Rain_StartStop>("RainStart", nextSpot());
    start->Rain_START = true;
    start->Rain_Particle_Obj = rain;
    auto* stop = scene.trigger<Rain_StartStop>("RainStop", nextSpot());
    stop->Rain_STOP = true;
    stop->Rain_Particle_Obj = rain;
    world.step();

    pass(start);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_TRUE(rainSound->isPlaying());
    pass(stop);
    EXPECT_FALSE(rain->activeSelf());
    EXPECT_FALSE(rainSound->isPlaying());

    scene.sound->SetActive(false);  // no sound player: the effect still switches
    // The start trigger is used a second time, so it must not be spent after its first pass.
    pass(start);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_TRUE(world.errors.empty());
}

// ---- the schedule follows the km counter ----

TEST_F(TrackToDriveTest, TheScheduleAppliesABandEachFrameTheKmCounterHasReachedIt) {
    auto* schedule = world.add<STARTING_SpeedLimit_MIN_MAX>("SpeedSchedule");
    // The three lists are read by the same index: band 1 begins at km 5 with limits 40 and 100.
    // They must stay equally long and sorted by kilometre.
    schedule->Speed_Change_Timing = {0, 5, 12};
    schedule->Speed_MIN_VAL = {20, 40, 0};
    schedule->Speed_MAX_VAL = {60, 100, 50};

    Station_Distance_Count::Current_Dist_KM = 0;
    // A band applies as soon as the counter equals its start, so km 0 already brings in band 0.
    // Band 1 waits for km 5.
    world.step();
    EXPECT_EQ(GameManager::speedLimit_Min, 20);
    EXPECT_EQ(GameManager::speedLimit, 60);

    // Km 30 is past both remaining starts, 5 and 12, yet one frame applies one band. The maximum
    // is therefore 100 after the first frame and 50 after the second.
    Station_Distance_Count::Current_Dist_KM = 30;  // a drive resumed far along
    world.step();
    EXPECT_EQ(GameManager::speedLimit, 100);
    world.step();
    EXPECT_EQ(GameManager::speedLimit, 50);
    // The index now equals the number of bands, which means none is left to apply.
    EXPECT_EQ(schedule->nextBand(), 3);
}

}  // namespace
}  // namespace tsim::test
