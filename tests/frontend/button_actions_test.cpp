// The menu dispatcher: what each button name does in a level scene.
#include <functional>

#include "MenuFixture.h"
#include "frontend/ButtonActions.h"
#include "platform/device/Links.h"
#include "platform/device/Share.h"
#include "state/GameState.h"

namespace tsim::test {
namespace {

// Starts each test in a running level with recorders in place of the device's link and share
// services, so a press that would leave the game is only noted and can be checked.
class ButtonActionsTest : public MenuTest {
public:
    void SetUp() override {
        links = &Device::install(std::make_unique<RecordingLinks>());
        share = &Device::install(std::make_unique<RecordingShare>());
        GameManager::gameURL = Device::appInfo().storePageAddress();
        buildLevel();
    }
    RecordingLinks* links = nullptr;
    RecordingShare* share = nullptr;
};

// One press and its expected result. A null arrange means the fresh level is already the wanted
// state, and a button may have several rows, one for each state it is pressed in.
struct Row {
    const char* button;
    std::function<void(ButtonActionsTest&)> arrange;
    std::function<void(ButtonActionsTest&)> check;  // right after the press
};

// Rows whose effect shows at once. Scene changes, the brake and the turns have their own tests.
const Row kRows[] = {
    {"pauseBtn", nullptr,
     [](ButtonActionsTest& t) {
         EXPECT_EQ(Time::timeScale(), 0.0f);
         EXPECT_EQ(AudioListener::volume(), 0.0f);
         // Panel 4 is the pause popup and panel 5 the exit confirmation; the tests further down
         // rely on the same indexes.
         EXPECT_TRUE(t.popups[4]->activeSelf());
     }},
    {"resumeBtn",
     [](ButtonActionsTest& t) {
         t.press("pauseBtn");
     },
     [](ButtonActionsTest& t) {
         EXPECT_EQ(Time::timeScale(), 1.0f);
         EXPECT_EQ(AudioListener::volume(), 1.0f);
         EXPECT_FALSE(t.popups[4]->activeSelf());
     }},
    {"exitBtn", nullptr, [](ButtonActionsTest& t) { EXPECT_TRUE(t.popups[5]->activeSelf()); }},
    {"rateUsBtn", nullptr,
     [](ButtonActionsTest& t) {
         EXPECT_EQ(t.links->opened, std::vector<std::string>{Device::appInfo().storePageAddress()});
         EXPECT_FALSE(PrefStore::HasKey(keys::RATE_CLICK)) << "only the rating popup's button ends the prompts";
     }},
    {"shareBtn", nullptr,
     [](ButtonActionsTest& t) {
         EXPECT_TRUE(t.share->shared.empty());
         EXPECT_TRUE(t.links->opened.empty());
     }},
    {"hornBtn", nullptr, [](ButtonActionsTest& t) { EXPECT_TRUE(t.menus->hornSound->isPlaying()); }},
    {"hornBtn", [](ButtonActionsTest&) { GameManager::setSoundOnOff(1); },
     [](ButtonActionsTest& t) { EXPECT_FALSE(t.menus->hornSound->isPlaying()) << "sound is off"; }},
    {"lightBtn", nullptr,
     [](ButtonActionsTest& t) {
         EXPECT_EQ(t.menus->lightImg->sprite, "light_on");
         EXPECT_TRUE(t.menus->fogLight->activeSelf());
     }},
    {"lightBtn", [](ButtonActionsTest& t) { t.press("lightBtn"); },
     [](ButtonActionsTest& t) {
         EXPECT_EQ(t.menus->lightImg->sprite, "light_off");
         EXPECT_FALSE(t.menus->fogLight->activeSelf());
     }},
    {"cameraBtn", nullptr,
     [](ButtonActionsTest& t) {
         EXPECT_FALSE(t.cameras[0]->enabled());
         EXPECT_TRUE(t.cameras[1]->enabled());
         EXPECT_FALSE(t.cameras[2]->enabled());
     }},
    {"cameraBtn",
     [](ButtonActionsTest& t) {
         t.press("cameraBtn");
         t.press("cameraBtn");
         t.cameras[1]->setEnabled(true);  // the drive controller enables 0 and others may stay on
     },
     [](ButtonActionsTest& t) {
         EXPECT_TRUE(t.cameras[0]->enabled()) << "after the last camera comes the first";
         EXPECT_FALSE(t.cameras[1]->enabled());
         EXPECT_FALSE(t.cameras[2]->enabled());
     }},
    {"retryBtn",
     [](ButtonActionsTest& t) {
         t.addSoundObject();
         PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 500);
         PrefStore::SetInt(keys::LAST_FUEL_VALUE, 300);
     },
     [](ButtonActionsTest& t) { EXPECT_TRUE(t.sounds->LVL_Require_XP_Canvas->activeSelf()); }},
    {"retryBtn", nullptr,  // no "SOUND" object: nothing to offer, nothing fails
     [](ButtonActionsTest& t) { EXPECT_TRUE(t.world.errors.empty()); }},
    {"LBtn", [](ButtonActionsTest& t) { t.menus->isFirstLeft = true; },
     [](ButtonActionsTest& t) {
         EXPECT_TRUE(GameManager::isFirstLeftTurn);
         EXPECT_FALSE(t.menus->isFirstLeft);
         EXPECT_EQ(PrefStore::GetInt(keys::FIRST_LT), 1);
     }},
    {"RBtn", [](ButtonActionsTest& t) { t.menus->isFirstRight = true; },
     [](ButtonActionsTest& t) {
         EXPECT_TRUE(GameManager::isFirstRightTurn);
         EXPECT_FALSE(t.menus->isFirstRight);
         EXPECT_EQ(PrefStore::GetInt(keys::FIRST_RT), 1);
     }},
    {"RBtn", [](ButtonActionsTest& t) { t.menus->isSecondRight = true; },
     [](ButtonActionsTest& t) {
         EXPECT_FALSE(GameManager::isSecondRightTurn) << "the first right turn was not taken";
         EXPECT_TRUE(t.menus->isSecondRight);
         EXPECT_FALSE(PrefStore::HasKey(keys::SECOND_RT));
     }},
};

TEST_F(ButtonActionsTest, EachRowDoesWhatItsButtonSays) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.button);
        // A fresh level for every row, without the persistent sound object of an earlier row.
        if (sounds) {
            world.engine.destroy(&sounds->gameObject());
            // The pointer is cleared because the next row tests it; left dangling, it would be
            // destroyed a second time.
            sounds = nullptr;
            world.step();
        }
        links = &Device::install(std::make_unique<RecordingLinks>());
        share = &Device::install(std::make_unique<RecordingShare>());
        // Saved values and static state are cleared before the level is built. Otherwise the first
        // RBtn row would leave its right turn marked as taken, and the last row, which expects it
        // not to be, would fail.
        PrefStore::useMemory();
        resetGameState();
        world.errors.clear();
        buildLevel();
        if (row.arrange) row.arrange(*this);
        press(row.button);
        row.check(*this);
    }
}

// The comparison covers order as well as names, so adding, removing or moving a table row needs
// the same change in this list.
TEST_F(ButtonActionsTest, EveryRowOfTheTableIsReachableByItsNameAndOthersAreIgnored) {
    const std::vector<std::string> expected = {"playBtn",   "homeBtn",  "nextBtn",      "upgradeBtn",   "retryBtn",
                                               "pauseBtn",  "resumeBtn", "exitBtn",     "rateUsBtn",    "shareBtn",
                                               "hornBtn",   "lightBtn", "cameraBtn",    "BreakClicked", "BreakRelease",
                                               "LBtn",      "RBtn"};
    std::vector<std::string> names;
    for (const auto& row : ButtonActions::table()) names.emplace_back(row.name);
    EXPECT_EQ(names, expected);

    const auto before = PrefStore::entries();
    // Lookup is exact and case-sensitive: a name without its suffix, an empty one and two with the
    // wrong capitals all find nothing.
    for (const char* unknown : {"pause", "", "PauseBtn", "playbtn"}) {
        EXPECT_EQ(ButtonActions::find(unknown), nullptr) << unknown;
        press(unknown);
    }
    // A scene load takes effect on a later frame, so one is run before checking that the level is
    // still active.
    world.step();
    EXPECT_EQ(PrefStore::entries().size(), before.size());
    EXPECT_EQ(sceneNow(), "level3");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// In a level scene; the home scene's play takes the way through the inventory instead (the
// scenario of the shop's route card).
TEST_F(ButtonActionsTest, PlayStartsTheLoadingMusicAndLoadsTheLoadingScreenOneTickLater) {
    addMusicPlayer();
    world.step();
    GameManager::speed = 40;
    // Play is pressed with time stopped and a speed left over, to show that it resets both before
    // the scene changes.
    Time::setTimeScale(0);
    press("playBtn");
    EXPECT_EQ(musicSource->clip(), "music.loading");
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(GameManager::speed, 0);
    // Play needs two frames, one for its own delay and one for the load. Home, upgrade and next
    // ask for their scene at once and need a single frame.
    world.step();  // the tick; the load is requested
    EXPECT_EQ(sceneNow(), "level3");
    world.step();
    EXPECT_EQ(sceneNow(), "Loading");
}

TEST_F(ButtonActionsTest, HomeUnpausesAndHandsOverToTheLoadingScreen) {
    press("pauseBtn");
    press("homeBtn");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PrefStore::GetInt(keys::HOME_BTN_CLICK), 1);
    world.step();
    EXPECT_EQ(sceneNow(), "Loading");
}

// Unlike home and next, this skips the Loading scene; the saved key is what the press leaves
// behind for the home scene.
TEST_F(ButtonActionsTest, UpgradeGoesStraightHomeWithTheShopKey) {
    press("upgradeBtn");
    EXPECT_EQ(PrefStore::GetInt(keys::Upgrade_SCR_CLICK), 1);
    world.step();
    EXPECT_EQ(sceneNow(), "HomeScene");
}

TEST_F(ButtonActionsTest, NextAdvancesOnlyBelowTheHighestOpenLevelAndNeverPastTheLast) {
    struct Case {
        int level;
        int unlocked;
        int levelAfter;
    };
    const Case cases[] = {
        {3, 9, 4},    // an open level follows
        {9, 9, 9},    // the highest open level: stays
        {10, 11, 11}, // the last level can still be reached
        {11, 12, 11}, // nothing after the last level
        {12, 20, 12}, // out of range: never advanced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", unlocked " + std::to_string(c.unlocked));
        PrefStore::useMemory();
        buildLevel();
        GameManager::levelNo = c.level;
        PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, c.level);
        GameManager::setLevelUnlocked(c.unlocked);
        gameState.isGameOver = true;
        GameManager::isTrainStop = true;
        press("nextBtn");
        EXPECT_EQ(GameManager::levelNo, c.levelAfter);
        EXPECT_EQ(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), c.levelAfter);
        EXPECT_FALSE(GameManager::isGameOver);
        EXPECT_FALSE(GameManager::isTrainStop);
        EXPECT_EQ(PrefStore::GetInt(keys::NEXT_LVL_CLICK), 1);
        world.step();
        EXPECT_EQ(sceneNow(), "Loading") << "always through the loading screen";
    }
}

// ---- emergency brake ----

TEST_F(ButtonActionsTest, TheEmergencyBrakeStepsDownEverySixTenthsOfASecondUntilStill) {
    // The press takes the train's brake value at once, 25 - 5 = 20. The first timed step brings 20
    // to 10, and from there each step takes 2 until 0. The throttle loses 10 with each of these
    // seven drops, from 90 to 20, and then rests.
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    PrefStore::SetInt(keys::trainBrake(1), 5);
    GameManager::speed = 25;
    throttle->setValueWithoutNotify(90);

    press("BreakClicked");
    EXPECT_TRUE(menus->breakSound->isPlaying());
    std::vector<int> speeds{GameManager::speed};
    std::vector<float> throttleSteps{90 - throttle->value()};
    world.runFor(0.3);  // samples half-way between the steps
    // The samples fall at 0.9 s, 1.5 s and so on, each seeing one more step than the last. Eight
    // of them run past the stop, so the trailing zeros show that nothing goes on moving.
    for (int i = 0; i < 8; ++i) {
        const float before = throttle->value();
        world.runFor(0.6);
        speeds.push_back(GameManager::speed);
        throttleSteps.push_back(before - throttle->value());
    }
    EXPECT_EQ(speeds, (std::vector<int>{20, 10, 8, 6, 4, 2, 0, 0, 0}));
    EXPECT_EQ(throttleSteps, (std::vector<float>{10, 10, 10, 10, 10, 10, 10, 0, 0}));
    EXPECT_FALSE(menus->IsRoutineRunning("waitForEmargencyBreak")) << "it ends once the train is still";
}

TEST_F(ButtonActionsTest, AStrongBrakeMovesTheThrottleFurtherAboveTwenty) {
    struct Case {
        int brake;
        int speedAfter;
        float throttleStep;
    };
    // The throttle step changes from 10 to 20 when the brake value reaches 10. A brake of 150
    // would take the speed to -50 and one of -5 would raise it to 105, so these two check the
    // limits at 0 and at the current speed.
    for (const Case& c : {Case{9, 91, 10}, Case{10, 90, 20}, Case{15, 85, 20}, Case{150, 0, 20}, Case{-5, 100, 10}}) {
        SCOPED_TRACE("brake " + std::to_string(c.brake));
        PrefStore::SetInt(keys::SELECTED_TRAIN, 2);
        PrefStore::SetInt(keys::trainBrake(2), c.brake);
        GameManager::speed = 100;
        throttle->setValueWithoutNotify(100);
        press("BreakClicked");
        // Releasing at once leaves only the immediate step of the press, so the numbers hold no
        // timed step.
        press("BreakRelease");
        EXPECT_EQ(GameManager::speed, c.speedAfter) << "never below 0, never faster";
        EXPECT_EQ(100 - throttle->value(), c.throttleStep);
    }
}

TEST_F(ButtonActionsTest, ReleasingTheBrakeStopsTheNextStep) {
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    PrefStore::SetInt(keys::trainBrake(1), 5);
    GameManager::speed = 60;
    throttle->setValueWithoutNotify(60);
    press("BreakClicked");
    // Just past the first timed step: 60 falls to 55 on the press and to 50 after 0.6 s, while the
    // throttle goes 60, 50, 40. The 3 s after the release would have room for several more steps.
    world.runFor(0.65);
    EXPECT_EQ(GameManager::speed, 50);
    press("BreakRelease");
    world.runFor(3);
    EXPECT_EQ(GameManager::speed, 50);
    EXPECT_EQ(throttle->value(), 40);
}

TEST_F(ButtonActionsTest, PressingTheBrakeTwiceStillBrakesOncePerStep) {
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    PrefStore::SetInt(keys::trainBrake(1), 5);
    GameManager::speed = 60;
    press("BreakClicked");
    press("BreakClicked");  // a second finger
    // Each press brakes at once, 60 to 55 to 50, but only one timed routine may be left running.
    // Two of them would bring the next reading to 40 instead of 45.
    EXPECT_EQ(GameManager::speed, 50);
    world.runFor(0.65);
    EXPECT_EQ(GameManager::speed, 45);
}

TEST_F(ButtonActionsTest, TheBrakeSoundFollowsTheSoundSwitch) {
    // A stored 1 means that sound is off.
    GameManager::setSoundOnOff(1);
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    PrefStore::SetInt(keys::trainBrake(1), 5);
    GameManager::speed = 30;
    press("BreakClicked");
    EXPECT_FALSE(menus->breakSound->isPlaying());
    EXPECT_LT(GameManager::speed, 30) << "the brake works without its sound";
}

// ---- pause, exit confirmation and the back key of a level ----

TEST_F(ButtonActionsTest, PausingTwiceStaysPausedAndOneResumeRestoresIt) {
    press("pauseBtn");
    press("pauseBtn");
    world.runFor(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(popups[4]->activeSelf());
    press("resumeBtn");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(ButtonActionsTest, TheBackKeyPausesTheDriveAndASecondPressResumesIt) {
    backPress();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(popups[4]->activeSelf());
    // These frames have no new key press, so a pause that toggled again on its own would show
    // here.
    world.step(5);
    EXPECT_TRUE(popups[4]->activeSelf()) << "one press, one pause";
    backPress();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popups[4]->activeSelf());
}

// The confirmation does not stop time itself, so a time scale of 1 shows that the back key did not
// pause behind it.
TEST_F(ButtonActionsTest, TheBackKeyDoesNothingWhileTheExitConfirmationIsOpen) {
    press("exitBtn");
    backPress();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(popups[4]->activeSelf());

    menus->gameExit(false);  // "no"
    EXPECT_FALSE(popups[5]->activeSelf());
    EXPECT_FALSE(Device::quit().requested());
    backPress();
    EXPECT_TRUE(popups[4]->activeSelf()) << "the back key works again";
}

TEST_F(ButtonActionsTest, ConfirmingTheExitQuits) {
    press("exitBtn");
    menus->gameExit(true);
    EXPECT_TRUE(Device::quit().requested());
    // The quit is only recorded in a test, so the level goes on and can show that both answers
    // release the back key.
    backPress();
    EXPECT_TRUE(popups[4]->activeSelf()) << "the confirmation no longer blocks the back key";
}

TEST_F(ButtonActionsTest, TheBackKeyLeavesAnEndedDriveAndAFrozenHintAlone) {
    gameState.isGameOver = true;
    backPress();
    EXPECT_FALSE(popups[4]->activeSelf());

    gameState.isGameOver = false;
    Time::setTimeScale(0);  // a hint waits for its own button
    backPress();
    EXPECT_FALSE(popups[4]->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(ButtonActionsTest, MenuScenesIgnoreTheLevelBackKey) {
    for (const char* scene : {"HomeScene", "Loading", "TrainScene"}) {
        SCOPED_TRACE(scene);
        // The same objects are built under a menu scene's name, so the scene name alone makes the
        // back key inactive.
        buildLevel(scene);
        backPress();
        EXPECT_FALSE(popups[4]->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

// ---- level choice ----

TEST_F(ButtonActionsTest, ALevelButtonRecordsTheChoiceAndShowsItsRoute) {
    // The number is stored as it is given, both in the running state and in the saved key, so the
    // two cannot disagree after a restart. The station and time prove that the route's details are
    // filled in by the same call.
    menus->levelSelect(6);
    EXPECT_EQ(GameManager::levelNo, 6);
    EXPECT_EQ(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 6);
    EXPECT_EQ(GameManager::fromStationName, "Delhi");
    EXPECT_EQ(GameManager::totalTimeDisplay, "05:58");
}

}  // namespace
}  // namespace tsim::test
