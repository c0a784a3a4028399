#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "driving/DriveScene.h"
#include "platform/ui/UiDriver.h"
#include "state/GameState.h"

namespace tsim {
namespace {

using test::kExactStep;

class DriveControllerTest : public ::testing::Test {
protected:
    // The seeding comes before the test body, so whatever a test writes to PrefStore overrides the
    // seeded values.
    DriveControllerTest() { test::seedPlayer(); }

    // Built on first use, so a test can change the saved data the controller starts from.
    test::DriveScene& scene() {
        if (!scene_) scene_ = std::make_unique<test::DriveScene>(world);
        return *scene_;
    }
    // This builds the scene too if nothing has yet, so saved data has to be written before the
    // first call.
    GamePlayManager& controller() { return *scene().controller; }
    // Frames are 1/64 s long, the length the drag test relies on when it counts 64 of them as a
    // second. That is an exact binary fraction, so adding frames up brings no rounding error.
    void runFor(double seconds) { world.runFor(seconds, kExactStep); }
    void step(int frames = 1) { world.step(frames, kExactStep); }

    test::TestWorld world;
    // Declared after `world`, so it is destroyed before the world it was built in.
    std::unique_ptr<test::DriveScene> scene_;
};

// ---- boarding, green light, clock ----

TEST_F(DriveControllerTest, BoardsForFiveSecondsThenGivesTheGreenLightAndTheClockRuns) {
    auto& s = scene();
    step();
    EXPECT_EQ(controller().state(), DriveState::Boarding);
    EXPECT_EQ(GameManager::msgDisplay, "Waiting for passengers");
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_TRUE(s.waiting->activeSelf());
    EXPECT_TRUE(s.onlyCameraEnabled(s.stationCameras[0]));
    EXPECT_FALSE(s.drivingCameras->activeSelf());
    EXPECT_TRUE(s.lamp->enabled());
    EXPECT_EQ(s.lamp->sprite, "lamp_red");
    EXPECT_TRUE(s.lampBackground->activeSelf());
    EXPECT_EQ(s.timerLabel->text, "00:00");

    runFor(4.9);
    EXPECT_EQ(controller().state(), DriveState::Boarding);
    EXPECT_EQ(s.timerLabel->text, "00:00");
    gameState.isGameOver = true;  // whatever was left: the green light starts the drive afresh

    runFor(0.2);
    EXPECT_EQ(controller().state(), DriveState::Driving);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::msgDisplay, "You can drive now");
    EXPECT_EQ(s.lamp->sprite, "lamp_green");
    EXPECT_FALSE(s.waiting->activeSelf());
    EXPECT_TRUE(s.onlyCameraEnabled(nullptr));
    EXPECT_TRUE(s.drivingCameras->activeSelf());
    EXPECT_TRUE(s.cabCamera->enabled());
    EXPECT_TRUE(s.menu->hornSound->isPlaying());

    runFor(3);  // banner and lamp go 3 s after the green light; the clock has ticked thrice
    EXPECT_FALSE(s.banner->activeSelf());
    EXPECT_FALSE(s.lamp->enabled());
    EXPECT_FALSE(s.lampBackground->activeSelf());
    EXPECT_EQ(s.timerLabel->text, "00:03");
    EXPECT_EQ(GamePlayManager::Total_Time, 3);
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestTotalDriveSec(1)), 3);

    runFor(60);
    EXPECT_EQ(s.timerLabel->text, "01:03");
    EXPECT_EQ(controller().clockMinutes(), 1);
    EXPECT_EQ(controller().clockSeconds(), 3);
}

TEST_F(DriveControllerTest, AFreshDriveStartsFromCleanFiguresAndClearsTheSavedTurns) {
    GameManager::accuracy = 12;
    GameManager::speedLimit_Min = 30;
    gameState.isGameCompleted = true;
    GameManager::isSecondLeftTurn = true;
    GameManager::Lvl_Horn_Earn = 400;
    GameManager::Lvl_Wiper_Earn = 200;
    GameManager::Lvl_Total_Earning = 900;
    GameManager::speedLimit = 80;
    PrefStore::SetInt(keys::SECOND_LT, 1);
    PrefStore::SetInt(keys::CROSSING_HORN, 1);
    PrefStore::SetInt(keys::WIPER_ON_BONUS, 1);
    scene();
    step();
    EXPECT_EQ(GameManager::accuracy, 100);
    EXPECT_EQ(GameManager::speedLimit_Min, 0);
    EXPECT_EQ(GameManager::speedLimit, 80);  // the speed boards set it
    EXPECT_FALSE(GameManager::isGameCompleted);
    EXPECT_FALSE(GameManager::isSecondLeftTurn);
    EXPECT_EQ(GameManager::Lvl_Horn_Earn + GameManager::Lvl_Wiper_Earn + GameManager::Lvl_Total_Earning, 0);
    EXPECT_EQ(PrefStore::GetInt(keys::SECOND_LT), 0);
    EXPECT_TRUE(PrefStore::HasKey(keys::FORTH_LT));
    EXPECT_EQ(PrefStore::GetInt(keys::CROSSING_HORN), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::WIPER_ON_BONUS), 0);
    EXPECT_EQ(controller().aiIndex, 0);
}

TEST_F(DriveControllerTest, TheDriveStartsTheDriveSoundsOnTheSoundObject) {
    auto& s = scene();
    // Started by hand, so that there is a playing sound for the drive start to stop.
    s.soundManager->Loading_Sound->Play();
    step();
    EXPECT_FALSE(s.soundManager->Loading_Sound->isPlaying());
    EXPECT_TRUE(s.soundManager->Playarea_BG->isPlaying());
    EXPECT_FLOAT_EQ(s.soundManager->Playarea_BG->volume(), 0.2f);
    EXPECT_TRUE(s.soundManager->Station_Sou->isPlaying());
}

TEST_F(DriveControllerTest, TheVeryFirstDriveHoldsTheClockUntilTheTutorialEnds) {
    // With both keys at 0 the green light leads to the tutorial instead of the running clock. Each
    // key becomes 100 at its own moment: First_Tutorial when the panel opens,
    // First_Tutorial_START_TIME when it is closed.
    PrefStore::SetInt(keys::First_Tutorial, 0);
    PrefStore::SetInt(keys::First_Tutorial_START_TIME, 0);
    auto& s = scene();
    step();
    runFor(5.1);
    EXPECT_EQ(controller().state(), DriveState::StartTutorial);
    EXPECT_EQ(PrefStore::GetInt(keys::First_Tutorial), 100);
    EXPECT_TRUE(s.tutorial->activeSelf());
    runFor(3);
    EXPECT_EQ(s.timerLabel->text, "00:00");

    // Silenced first, so that the playing horn checked below can come from nothing but the closing
    // call.
    s.menu->hornSound->Stop();
    controller().TutorialEnd_To_Start_LEVEL();
    EXPECT_EQ(controller().state(), DriveState::Driving);
    EXPECT_EQ(PrefStore::GetInt(keys::First_Tutorial_START_TIME), 100);
    EXPECT_TRUE(s.menu->hornSound->isPlaying());
    runFor(2.05);
    EXPECT_EQ(s.timerLabel->text, "00:02");

    // Closing the panel again starts no second clock.
    controller().TutorialEnd_To_Start_LEVEL();
    // One clock adds a single tick here and shows 00:03; a second one running beside it would have
    // moved the label further.
    runFor(1);
    EXPECT_EQ(s.timerLabel->text, "00:03");
}

TEST_F(DriveControllerTest, TheHornAtTheGreenLightFollowsTheSoundSwitch) {
    // A value of 1 silences the horn.
    GameManager::setSoundOnOff(1);
    auto& s = scene();
    step();
    runFor(5.1);
    EXPECT_FALSE(s.menu->hornSound->isPlaying());
}

// ---- throttle to speed ----

TEST_F(DriveControllerTest, TheSpeedHoldsWhileTheSliderMovesAndThenStepsToTheTruncatedValue) {
    auto& s = scene();
    step();
    // 57.8 is cut to a target of 57, not rounded to 58.
    ASSERT_TRUE(ui::setSlider("SpeedSlider", 57.8f));
    EXPECT_FLOAT_EQ(s.slider->maxValue(), 100);  // the train's top speed
    EXPECT_EQ(controller().speedTarget(), 57);
    // The speed waits for the slider to rest. The first unit comes between 0.14 s and 0.16 s after
    // the last movement.
    runFor(0.14);
    EXPECT_EQ(GameManager::speed, 0);
    runFor(0.02);
    EXPECT_EQ(GameManager::speed, 1);
    EXPECT_EQ(s.speedLabel->text, "1");

    // At 1/8 s a unit, the remaining 56 units take 7 s, so 10 s leaves time to see that the
    // stepping stops at 57 and cancels its own repeating call.
    runFor(10);
    EXPECT_EQ(GameManager::speed, 57);
    EXPECT_EQ(s.speedLabel->text, "57");
    EXPECT_FALSE(controller().IsInvoking("waitForSpeedLabelIncrease"));
}

TEST_F(DriveControllerTest, DraggingKeepsTheSpeedUntilTheSliderHasRestedForAMoment) {
    scene();
    step();
    for (int i = 1; i <= 64; ++i) {  // a one-second drag
        // Each movement starts the rest period again, and a new one comes every 1/64 s, so the
        // speed can't begin to follow during the drag.
        ui::setSlider("SpeedSlider", static_cast<float>(i));
        step();
    }
    EXPECT_EQ(GameManager::speed, 0);
    runFor(0.12);  // 0.12 s plus the drag's last frame
    EXPECT_EQ(GameManager::speed, 0);
    runFor(0.02);
    EXPECT_EQ(GameManager::speed, 1);
}

// One unit per 1/"TRAIN_<n>_CONTROL" seconds, for each train's own rating.
TEST_F(DriveControllerTest, EachStepTakesOneOverTheTrainsControlRating) {
    struct Case {
        int train, control;
    };
    for (const Case c : {Case{1, 4}, Case{2, 8}, Case{3, 16}}) {
        SCOPED_TRACE("control " + std::to_string(c.control));
        // Each case needs its own world and a fresh seeding, because the controller takes the
        // rating when its scene starts. The keys below are written after the seeding and before
        // the scene.
        test::TestWorld w;
        test::seedPlayer();
        PrefStore::SetInt(keys::SELECTED_TRAIN, c.train);
        // The slider's maximum is the train's top speed, so 200 leaves room for the setting of 30
        // below.
        PrefStore::SetInt(keys::trainSpeed(c.train), 200);
        PrefStore::SetInt(keys::trainControl(c.train), c.control);
        test::DriveScene s(w);
        w.step(1, kExactStep);
        EXPECT_FLOAT_EQ(s.controller->acceleratorSeconds(), 1.0f / static_cast<float>(c.control));
        s.slider->setValue(30);
        std::vector<double> changedAt;
        // Collects the times of the first five changes, which gives four gaps. The rest period
        // before the first change is not part of any gap.
        for (int last = 0; changedAt.size() < 5;) {
            w.step(1, kExactStep);
            if (GameManager::speed != last) changedAt.push_back(Time::time());
            last = GameManager::speed;
        }
        // The gaps of 1/4, 1/8 and 1/16 s are 16, 8 and 4 whole frames, so the times can be
        // compared exactly.
        for (size_t i = 1; i < changedAt.size(); ++i)
            EXPECT_DOUBLE_EQ(changedAt[i] - changedAt[i - 1], 1.0 / c.control) << i;
    }
}

TEST_F(DriveControllerTest, ALowerThrottleStepsTheSpeedDownAndAnEndedDriveFreezesIt) {
    scene();
    step();
    GameManager::speed = 20;
    ui::setSlider("SpeedSlider", 10);
    runFor(0.16 + 4 * 0.125);
    EXPECT_EQ(GameManager::speed, 15);
    gameState.isGameOver = true;
    runFor(2);
    EXPECT_EQ(GameManager::speed, 15);
}

TEST_F(DriveControllerTest, AMissingControlRatingIsReportedAndTheThrottleStillWorks) {
    // A rating of 0 has no usable 1/rating. The controller then steps every 1/6 s and names the
    // key in one error.
    PrefStore::SetInt(keys::trainControl(1), 0);
    scene();
    step();
    EXPECT_FLOAT_EQ(controller().acceleratorSeconds(), 1.0f / 6.0f);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("TRAIN_1_CONTROL"), std::string::npos) << world.errors[0];
}

TEST_F(DriveControllerTest, TheSpeedLabelIsRedOutsideTheLimitsAndWhiteOnThem) {
    auto& s = scene();
    step();
    GameManager::speedLimit = 80;
    GameManager::speedLimit_Min = 20;
    const Color red{1.0f, 0.1411f, 0.0f, 1.0f}, white{1, 1, 1, 1};
    struct Case {
        int speed;
        Color colour;
    };
    // Both limits belong to the allowed range: 80 and 20 are white, 81 and 19 red. The closing 50
    // shows the label turning back to white after a red one.
    for (const Case c : {Case{81, red}, Case{80, white}, Case{20, white}, Case{19, red}, Case{50, white}}) {
        GameManager::speed = c.speed;
        step();
        EXPECT_EQ(s.speedLabel->color, c.colour) << c.speed;
    }
}

TEST_F(DriveControllerTest, TheThrottleShareIsThePercentOfTheSlidersMaximum) {
    scene();
    step();
    // The seeded top speed makes the maximum 100, so 25 on the slider is 25 percent.
    ui::setSlider("SpeedSlider", 25);
    step();
    EXPECT_FLOAT_EQ(GamePlayManager::Train_Slider_Val, 25);
}

// ---- the speed-limit watch ----

TEST_F(DriveControllerTest, OverSpeedingShowsTheBannerForTwoSecondsAndCostsAPointPerCycle) {
    auto& s = scene();
    s.boardAndDriveOff();
    GameManager::speedLimit = 50;
    GameManager::speed = 70;
    // The watch looks at the start of each cycle.
    for (int i = 0; i < 200 && GameManager::msgDisplay != "Over Speeding"; ++i) step();
    ASSERT_EQ(GameManager::msgDisplay, "Over Speeding");
    const int before = GameManager::accuracy;
    EXPECT_TRUE(s.banner->activeSelf());
    // Just short of the two-second cycle: the banner is up, but the point is taken at the cycle's
    // end, which the next 0.1 s reaches.
    runFor(1.95);
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_EQ(GameManager::accuracy, before);
    runFor(0.1);
    EXPECT_EQ(GameManager::accuracy, before - 1);
    // 1.95 + 0.1 + 4.05 = 6.1 s since the banner appeared, which covers three cycles and so three
    // points.
    runFor(4.05);
    EXPECT_EQ(GameManager::accuracy, before - 3);
    GameManager::speed = 50;  // on the limit is inside it
    // The speed comes back to the limit after the third point. The banner has to go within about
    // one cycle, and no further point may follow.
    runFor(2.1);
    EXPECT_FALSE(s.banner->activeSelf());
    runFor(4);
    EXPECT_EQ(GameManager::accuracy, before - 3);
}

TEST_F(DriveControllerTest, TheLimitWatchRunsDuringBoardingWithoutTouchingTheBoardingBanner) {
    GameManager::speedLimit_Min = 10;  // already set for the section before the watch starts
    scene();
    step();
    GameManager::speedLimit_Min = 10;  // the drive start clears it; a speed board sets it again
    // The train stands at 0 while the minimum is 10, so two full cycles cost two points, 100 - 2 =
    // 98, though no warning text appears.
    runFor(4.1);
    EXPECT_EQ(GameManager::accuracy, 98);
    EXPECT_EQ(GameManager::msgDisplay, "Waiting for passengers");
}

TEST_F(DriveControllerTest, AnAnnouncementIsNeitherReplacedNorHiddenByTheWatchButThePenaltyStands) {
    auto& s = scene();
    s.boardAndDriveOff();
    GameManager::speed = 70;
    GameManager::speedLimit = 50;
    controller().Signal_Ahead();
    // Longer than one two-second cycle and shorter than the 3.5 s an announcement lasts, so the
    // point is gone while the announcement still has to be up.
    runFor(2.2);
    EXPECT_EQ(GameManager::msgDisplay, "Signal Ahead");
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_EQ(GameManager::accuracy, 99);
}

TEST_F(DriveControllerTest, AccuracyNeverFallsBelowZero) {
    scene();
    step();
    GameManager::accuracy = 1;
    GameManager::speedLimit = 50;
    GameManager::speed = 70;
    // Enough time for more cycles than there are points. The first penalty takes the last point,
    // and a later one must not lead to -1.
    runFor(6.2);
    EXPECT_EQ(GameManager::accuracy, 0);
}

TEST_F(DriveControllerTest, TheWatchEndsWithTheDrive) {
    scene();
    step();
    gameState.isGameOver = true;
    runFor(0.1);
    EXPECT_FALSE(controller().IsRoutineRunning("waitForOverSpeed"));
}

// ---- station stop and departure ----

TEST_F(DriveControllerTest, AStationStopStandsTheClockSavesAndDepartsAfterFiveSeconds) {
    auto& s = scene();
    s.boardAndDriveOff();
    // A value other than the fresh drive's 0, so that the index saved at the stop can be
    // recognised.
    controller().aiIndex = 2;
    // Moves a coach out of line; the stop has to put it back at (0, 0, -40).
    s.coachCheck->Coach_Obj[3]->transform().setPosition(Vec3(50, 0, 0));
    const std::string clockAtStop = s.timerLabel->text;
    GameManager::isTrainStop = true;
    // The routine runs up to its first wait inside this call, so the checks that follow hold
    // without another frame. The name is what the controller finds the routine by.
    controller().StartRoutine("newStationStopSign", controller().newStationStopSign());
    EXPECT_EQ(controller().state(), DriveState::StationStop);
    EXPECT_EQ(GameManager::msgDisplay, "Waiting for passengers");
    EXPECT_TRUE(s.banner->activeSelf());
    EXPECT_EQ(s.lamp->sprite, "lamp_red");
    EXPECT_EQ(PrefStore::GetInt(keys::LAST_SAVE_TIMER), controller().secTimer);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_AI_TRAIN_RUN), 2);
    EXPECT_EQ(s.coachCheck->Coach_Obj[3]->transform().position(), Vec3(0, 0, -40));
    // Boarding used camera 0, so the first stop on the way shows camera 1.
    EXPECT_TRUE(s.onlyCameraEnabled(s.stationCameras[1]));
    EXPECT_FALSE(s.drivingCameras->activeSelf());
    EXPECT_TRUE(s.waiting->activeSelf());

    runFor(4.9);
    EXPECT_EQ(s.timerLabel->text, clockAtStop);
    // Silenced so that the horn heard after the next wait is the one blown at departure.
    s.menu->hornSound->Stop();
    runFor(0.2);
    EXPECT_EQ(controller().state(), DriveState::Driving);
    EXPECT_EQ(GameManager::msgDisplay, "You can drive now");
    EXPECT_EQ(s.lamp->sprite, "lamp_green");
    EXPECT_TRUE(s.menu->hornSound->isPlaying());
    EXPECT_FALSE(s.waiting->activeSelf());
    EXPECT_TRUE(s.onlyCameraEnabled(nullptr));
    EXPECT_TRUE(s.drivingCameras->activeSelf());
    // The clock goes on from the second where it stood. The five seconds of waiting are not added
    // afterwards, so 1.05 s brings exactly one tick.
    const int atDeparture = controller().secTimer;
    runFor(1.05);
    EXPECT_EQ(controller().secTimer, atDeparture + 1);  // on from where it stood

    // The next stop shows the next station's camera.
    controller().StartRoutine("newStationStopSign", controller().newStationStopSign());
    EXPECT_TRUE(s.onlyCameraEnabled(s.stationCameras[2]));
    EXPECT_EQ(controller().stationCameraIndex(), 2);
}

TEST_F(DriveControllerTest, TheStopAfterTheRoutesEndCompletesTheLevelFiveSecondsLater) {
    auto& s = scene();
    s.boardAndDriveOff();
    gameState.isGameCompleted = true;
    controller().StartRoutine("newStationStopSign", controller().newStationStopSign());
    EXPECT_EQ(GameManager::msgDisplay, "Train Reached Successfully");
    EXPECT_FALSE(PrefStore::HasKey(keys::LAST_SAVE_TIMER));
    runFor(4.9);
    EXPECT_FALSE(s.popups[GeneralFunctions::kCompletionPopup]->activeSelf());
    runFor(0.2);
    EXPECT_TRUE(s.popups[GeneralFunctions::kCompletionPopup]->activeSelf());
    EXPECT_EQ(controller().state(), DriveState::Completed);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_NE(GameManager::msgDisplay, "You can drive now");
}

TEST_F(DriveControllerTest, AStationWithoutItsCameraIsReportedAndTheStopStillDeparts) {
    auto& s = scene();
    // Leaves just the boarding camera. The first stop on the way asks for index 1, which is past
    // the end of the list.
    s.controller->cameraObject.resize(1);
    s.boardAndDriveOff();
    controller().StartRoutine("newStationStopSign", controller().newStationStopSign());
    runFor(5.1);
    EXPECT_EQ(controller().state(), DriveState::Driving);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("cameraObject"), std::string::npos) << world.errors[0];
}

// ---- announcements ----

TEST_F(DriveControllerTest, AnnouncementsShowForThreeAndAHalfSecondsAfterTheLatest) {
    struct Case {
        void (GamePlayManager::*announce)();
        const char* message;
        bool redLamp;
    };
    const Case cases[] = {{&GamePlayManager::Signal_Ahead, "Signal Ahead", true},
                          {&GamePlayManager::Turn_Left_Ahead, "Left Turn Ahead", false},
                          {&GamePlayManager::Turn_Right_Ahead, "Right Turn Ahead", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        test::TestWorld w;
        test::seedPlayer();
        test::DriveScene s(w);
        w.step(1, kExactStep);
        // Five seconds of boarding and the three seconds until the green lamp goes make 8 s; the
        // rest is margin. A red lamp seen later then comes from the announcement.
        w.runFor(8.2, kExactStep);
        ASSERT_FALSE(s.lamp->enabled());
        (s.controller->*c.announce)();
        EXPECT_EQ(GameManager::msgDisplay, c.message);
        EXPECT_TRUE(s.banner->activeSelf());
        EXPECT_EQ(s.lamp->enabled(), c.redLamp);
        w.runFor(2, kExactStep);
        (s.controller->*c.announce)();  // again: the banner stays 3.5 s from here
        // This is 5.4 s after the first announcement, past that one's own 3.5 s, so the repeat
        // must have replaced the earlier hiding time.
        w.runFor(3.4, kExactStep);
        EXPECT_TRUE(s.banner->activeSelf());
        w.runFor(0.2, kExactStep);
        EXPECT_FALSE(s.banner->activeSelf());
        EXPECT_EQ(s.lamp->enabled(), c.redLamp);  // a red lamp outlasts the banner
    }
}

TEST_F(DriveControllerTest, WithSeveralAnnouncementsTheLastTextStays) {
    auto& s = scene();
    s.boardAndDriveOff();
    controller().Signal_Ahead();
    controller().Turn_Right_Ahead();
    EXPECT_EQ(GameManager::msgDisplay, "Right Turn Ahead");
    // The turn announcement replaces the text but leaves the lamp alone, so the signal's red
    // stays.
    EXPECT_EQ(s.lamp->sprite, "lamp_red");
}

// ---- crash ----

TEST_F(DriveControllerTest, ACrashExplodesAndEndsInTheFailurePopupOneSecondLater) {
    auto& s = scene();
    s.boardAndDriveOff();
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 300);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
    controller().trainAccedent();
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_EQ(controller().state(), DriveState::Crashing);
    EXPECT_TRUE(s.menu->trainBlastSound->isPlaying());
    step();
    EXPECT_EQ(world.objectsNamed("Blast"), 2);  // the template and its copy
    SceneObject* copy = nullptr;
    for (SceneObject* o : world.engine.objects())
        if (o->name() == "Blast" && o != s.blastTemplate) copy = o;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Vec3(5, 1, 40));

    runFor(0.9);
    EXPECT_FALSE(s.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    runFor(0.15);
    EXPECT_TRUE(s.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    EXPECT_EQ(controller().state(), DriveState::Failed);
    EXPECT_EQ(world.objectsNamed("Blast"), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), 1300);
}

TEST_F(DriveControllerTest, ACrashWhileBoardingIsNotUndoneByTheGreenLight) {
    auto& s = scene();
    step();
    runFor(2);
    controller().trainAccedent();
    // Now 6 s in, past both the one-second crash delay and the five-second green light. The state
    // and the text show that the green light did nothing after the crash.
    runFor(4);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_EQ(controller().state(), DriveState::Failed);
    EXPECT_EQ(GameManager::msgDisplay, "Waiting for passengers");
    EXPECT_EQ(s.timerLabel->text, "00:00");
}

TEST_F(DriveControllerTest, TwoCrashContactsSettleTheDriveOnce) {
    scene();
    step();
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 300);
    controller().trainAccedent();
    // The second contact comes before the first has been settled. Settling both would add 300
    // twice and leave 600.
    controller().trainAccedent();
    runFor(1.1);
    EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), 300);
}

TEST_F(DriveControllerTest, ACrashWithoutExplosionContentStillFailsTheDrive) {
    auto& s = scene();
    // Cleared before the first frame. The crash reports the gap once and goes on to the popup.
    s.controller->blastObject = nullptr;
    step();
    controller().trainAccedent();
    runFor(1.1);
    EXPECT_TRUE(s.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("blastObject"), std::string::npos) << world.errors[0];
}

// ---- hands of the turn tutorial ----

TEST_F(DriveControllerTest, AHandBlinksUntilItsRoutineIsStoppedByName) {
    auto& s = scene();
    step();
    controller().StartRoutine("waitForLeftHandTutorial", controller().waitForLeftHandTutorial());
    EXPECT_TRUE(s.leftHand->activeSelf());
    // The hand is shown at 0.7 s, hidden at 0.8 s and shown again at 1.3 s, so the checks sit on
    // either side of each change.
    runFor(0.7);
    EXPECT_TRUE(s.leftHand->activeSelf());
    runFor(0.1);
    EXPECT_FALSE(s.leftHand->activeSelf());
    runFor(0.5);
    EXPECT_TRUE(s.leftHand->activeSelf());  // 1.25 s: the next blink
    // The name has to match the one given to StartRoutine. The hand is then hidden by hand, and 3
    // s without it coming back show that no blink is still running.
    controller().StopRoutine("waitForLeftHandTutorial");
    s.leftHand->SetActive(false);
    runFor(3);
    EXPECT_FALSE(s.leftHand->activeSelf());
    EXPECT_FALSE(s.rightHand->activeSelf());
}

// ---- resume ----

TEST_F(DriveControllerTest, AResumedClockShowsTheSavedTimeAndGoesOnFromIt) {
    // A saved stop makes this a resume, not a fresh drive, which would start the clock at zero.
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 1);
    PrefStore::SetInt(keys::LAST_SAVE_TIMER, 125);
    auto& s = scene();
    step();
    // Shows the saved 125 s at once, as 2 minutes and 5 seconds, before the clock runs.
    controller().Last_Save_Timer_CALL();
    EXPECT_EQ(s.timerLabel->text, "02:05");
    // Boarding takes five seconds on a resume as well, so one tick fits in: 126 s.
    runFor(6.05);
    EXPECT_EQ(s.timerLabel->text, "02:06");
}

TEST_F(DriveControllerTest, TheClockShowsEveryMinuteAndHundredMinutes) {
    struct Case {
        int saved;
        const char* afterOneTick;
    };
    // Each saved value gets one tick: 59 becomes 60 and carries into the minutes, 424 becomes 425
    // = 7 * 60 + 5, and 5999 becomes 6000, where the minutes grow to three digits instead of
    // starting again.
    for (const Case c : {Case{59, "01:00"}, Case{0, "00:01"}, Case{5999, "100:00"}, Case{424, "07:05"}}) {
        test::TestWorld w;
        test::seedPlayer();
        PrefStore::SetInt(keys::SAVE_LAST_STOP, 1);
        PrefStore::SetInt(keys::LAST_SAVE_TIMER, c.saved);
        test::DriveScene s(w);
        w.step(1, kExactStep);
        s.controller->Last_Save_Timer_CALL();
        w.runFor(6.05, kExactStep);
        EXPECT_EQ(s.timerLabel->text, c.afterOneTick) << c.saved;
    }
}

TEST_F(DriveControllerTest, AResumeRestoresAccuracyTurnsAndTheOtherTrainIndex) {
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 2);
    PrefStore::SetInt(keys::SAVE_LAST_Accuracy, 77);
    PrefStore::SetInt(keys::SAVE_LAST_AI_TRAIN_RUN, 1);
    // One turn is saved as taken and one as not, so a restore that gave every flag the same value
    // would fail.
    PrefStore::SetInt(keys::FIRST_RT, 1);
    PrefStore::SetInt(keys::FIRST_LT, 0);
    scene();
    step();
    EXPECT_EQ(GameManager::accuracy, 77);
    EXPECT_EQ(controller().aiIndex, 1);
    EXPECT_TRUE(GameManager::isFirstRightTurn);
    EXPECT_FALSE(GameManager::isFirstLeftTurn);
    EXPECT_EQ(PrefStore::GetInt(keys::FIRST_RT), 1);  // not cleared
}

TEST_F(DriveControllerTest, AfterAResumeTheFirstStopShowsTheSavedStationsCamera) {
    // The first stop after the resume uses camera 2, the saved station's own number, and not the 1
    // of a fresh drive; the stop after it moves on to 3.
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 2);
    auto& s = scene();
    s.boardAndDriveOff();
    controller().StartRoutine("newStationStopSign", controller().newStationStopSign());
    EXPECT_TRUE(s.onlyCameraEnabled(s.stationCameras[2]));
    // Lets the train depart before the next stop begins.
    runFor(5.1);
    controller().StartRoutine("newStationStopSign", controller().newStationStopSign());
    EXPECT_TRUE(s.onlyCameraEnabled(s.stationCameras[3]));
}

// ---- the controller's content ----

TEST_F(DriveControllerTest, FieldsAreListedInDeclarationOrderAndTheBoundMethodsByName) {
    // The comparison is by order as well as by name, so moving, renaming or adding a registered
    // field fails here until the list is updated. "enabled" is left out of it.
    std::vector<std::string> names;
    for (const FieldInfo* f : TypeRegistry::get<GamePlayManager>().fields())
        if (f->name != "enabled") names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "cameraObject", "signalSprite", "totalAITrain", "All_Camera_Obj", "speedUpSlider", "speedLabel",
                         "timerLbl", "totalTimeLbl", "accuracyLbl", "otherSoundEffect", "trainObject", "waitingObject",
                         "messageDisplayObject", "blastObject", "cylenderObject", "boatObject", "FlyingPlaneObj",
                         "leftHandObject", "rightHandObject", "signalImg", "signalImg_BG_OBJ", "timer", "starEarn",
                         "secTimer", "maxSpeed", "accuCount", "cameraIndex", "aiIndex", "secondTimer",
                         "currentSliderValue", "minutes", "seconds", "StartTutorial_Obj", "Accelerator_speed",
                         "Last_Camera_CHK"}));
    // These are looked up by string, so renaming one in the code without its registration shows up
    // here.
    for (const char* m : {"trainSpeedslider", "TutorialEnd_To_Start_LEVEL", "Signal_Ahead", "Turn_Left_Ahead",
                          "Turn_Right_Ahead", "trainAccedent", "Last_Save_Timer_CALL", "waitForSpeedLabelIncrease"})
        EXPECT_NE(TypeRegistry::get<GamePlayManager>().findMethod(m), nullptr) << m;
}

TEST_F(DriveControllerTest, WithoutItsBannerAndPanelTheDriveIsReportedAndStillRuns) {
    auto& s = scene();
    s.controller->messageDisplayObject = nullptr;
    s.controller->waitingObject = nullptr;
    step();
    // Five seconds of boarding and one tick of the clock.
    runFor(6.05);
    EXPECT_EQ(controller().state(), DriveState::Driving);
    EXPECT_EQ(GameManager::msgDisplay, "You can drive now");
    EXPECT_EQ(s.timerLabel->text, "00:01");
    // One error for each missing object, even though the drive goes through both the boarding and
    // the green light without them.
    EXPECT_EQ(world.errors.size(), 2u);
}

}  // namespace
}  // namespace tsim
