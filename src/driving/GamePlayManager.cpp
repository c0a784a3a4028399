#include "driving/GamePlayManager.h"

#include <climits>

#include "audio/Sound_Manager.h"
#include "driving/DriveOutcome.h"
#include "driving/DriveViews.h"
#include "movement/AITrainScript.h"
#include "movement/Train_Coach_CHECK.h"
#include "movement/TurnRules.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rules/SpeedLimits.h"
#include "rules/Throttle.h"
#include "rules/TrainFigures.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
int& GamePlayManager::Total_Time = gameState.Total_Time;
float& GamePlayManager::Train_Slider_Val = gameState.Train_Slider_Val;

TSIM_REGISTER(GamePlayManager);

// Empty until a controller has run Start; a later controller's Start replaces it.
Ref<GamePlayManager> GamePlayManager::instance;

// The switch has no default, so a compiler that checks enum switches can point out a state added
// without a name; "?" is left for values outside the enum.
const char* driveStateName(DriveState state) {
    switch (state) {
        case DriveState::Boarding: return "Boarding";
        case DriveState::GreenLight: return "GreenLight";
        case DriveState::StartTutorial: return "StartTutorial";
        case DriveState::Driving: return "Driving";
        case DriveState::StationStop: return "StationStop";
        case DriveState::Departure: return "Departure";
        case DriveState::Crashing: return "Crashing";
        case DriveState::Failed: return "Failed";
        case DriveState::Completed: return "Completed";
    }
    return "?";
}

void GamePlayManager::describe(TypeInfo& t) {
    // The static fields (instance, Total_Time, Train_Slider_Val) belong to the drive, not the scene.
    t.needed("cameraObject", &GamePlayManager::cameraObject);
    t.field("signalSprite", &GamePlayManager::signalSprite);
    t.needed("totalAITrain", &GamePlayManager::totalAITrain);
    t.field("All_Camera_Obj", &GamePlayManager::All_Camera_Obj);
    t.needed("speedUpSlider", &GamePlayManager::speedUpSlider);
    t.needed("speedLabel", &GamePlayManager::speedLabel);
    t.needed("timerLbl", &GamePlayManager::timerLbl);
    t.field("totalTimeLbl", &GamePlayManager::totalTimeLbl);
    t.field("accuracyLbl", &GamePlayManager::accuracyLbl);
    t.field("otherSoundEffect", &GamePlayManager::otherSoundEffect);
    t.field("trainObject", &GamePlayManager::trainObject);
    t.needed("waitingObject", &GamePlayManager::waitingObject);
    t.needed("messageDisplayObject", &GamePlayManager::messageDisplayObject);
    t.needed("blastObject", &GamePlayManager::blastObject);
    t.needed("cylenderObject", &GamePlayManager::cylenderObject);
    t.field("boatObject", &GamePlayManager::boatObject);
    t.field("FlyingPlaneObj", &GamePlayManager::FlyingPlaneObj);
    t.needed("leftHandObject", &GamePlayManager::leftHandObject);
    t.needed("rightHandObject", &GamePlayManager::rightHandObject);
    t.needed("signalImg", &GamePlayManager::signalImg);
    t.field("signalImg_BG_OBJ", &GamePlayManager::signalImg_BG_OBJ);
    t.field("timer", &GamePlayManager::timer);
    t.field("starEarn", &GamePlayManager::starEarn);
    t.field("secTimer", &GamePlayManager::secTimer);
    t.field("maxSpeed", &GamePlayManager::maxSpeed);
    t.field("accuCount", &GamePlayManager::accuCount);
    t.field("cameraIndex", &GamePlayManager::cameraIndex);
    t.field("aiIndex", &GamePlayManager::aiIndex);
    t.field("secondTimer", &GamePlayManager::secondTimer);
    t.field("currentSliderValue", &GamePlayManager::currentSliderValue);
    t.field("minutes", &GamePlayManager::minutes);
    t.field("seconds", &GamePlayManager::seconds);
    t.field("StartTutorial_Obj", &GamePlayManager::StartTutorial_Obj);
    t.field("Accelerator_speed", &GamePlayManager::Accelerator_speed);
    t.field("Last_Camera_CHK", &GamePlayManager::Last_Camera_CHK);

    t.method("trainSpeedslider", &GamePlayManager::trainSpeedslider);
    t.method("increaseOrDecreaseTrainSpeed", &GamePlayManager::increaseOrDecreaseTrainSpeed);
    t.method("waitForSpeedLabelIncrease", &GamePlayManager::waitForSpeedLabelIncrease);
    t.method("TutorialEnd_To_Start_LEVEL", &GamePlayManager::TutorialEnd_To_Start_LEVEL);
    t.method("Signal_Ahead", &GamePlayManager::Signal_Ahead);
    t.method("Turn_Left_Ahead", &GamePlayManager::Turn_Left_Ahead);
    t.method("Turn_Right_Ahead", &GamePlayManager::Turn_Right_Ahead);
    t.method("aiTrainTravels", &GamePlayManager::aiTrainTravels);
    t.method("trainAccedent", &GamePlayManager::trainAccedent);
    t.method("Last_Save_Timer_CALL", &GamePlayManager::Last_Save_Timer_CALL);
}

namespace {

constexpr Color kSpeedOutsideLimits{1.0f, 0.1411f, 0.0f, 1.0f};
constexpr Color kSpeedInsideLimits{1, 1, 1, 1};

// Read from the saved data at each call rather than cached, so a caller gets the selection as it
// stands then.
int selectedTrain() { return PrefStore::GetInt(keys::SELECTED_TRAIN); }

}  // namespace

// ---- start ----

void GamePlayManager::Start() {
    instance = this;
    const bool resumed = DriveOutcome::savedStop() > 0;
    if (resumed) Last_TurnCHECK();
    else TurnRules::clearForFreshDrive();
    DriveOutcome::begin();
    aiIndex = 0;
    GameManager::accuracy = resumed ? PrefStore::GetInt(keys::SAVE_LAST_Accuracy) : 100;
    GameManager::speedLimit_Min = 0;
    GameManager::Lvl_XP = 0;
    GameManager::Lvl_Acc_Earn = 0;
    GameManager::Lvl_Horn_Earn = 0;
    GameManager::Lvl_Total_Earning = 0;
    GameManager::Lvl_Wiper_Earn = 0;
    PrefStore::SetInt(keys::CROSSING_HORN, 0);
    PrefStore::SetInt(keys::WIPER_ON_BONUS, 0);
    Last_Camera_CHK = true;
    enter(DriveState::Boarding);
    lightHandling();
    StartRoutine("waitForOverSpeed", waitForOverSpeed());
    if (Sound_Manager* sound = soundManager()) {
        sound->Loading_SC_Sound_Stop();
        sound->Game_PlaySound_Start();
        sound->Station_Sound_Start();
    }
    minutes = 0;
    seconds = 0;
    timer = 0;
    secTimer = 0;
    writeClockLabel();
    Total_Time = 0;

    const int train = selectedTrain();
    int control = PrefStore::GetInt(keys::trainControl(train));
    if (control <= 0) {
        log::errorOnce(std::string(keys::trainControl(train)) + " is " + std::to_string(control) +
                       "; the throttle steps as with a control of " + std::to_string(rules::kFallbackControl));
        control = rules::kFallbackControl;
    }
    Accelerator_speed = rules::speedStepSeconds(control);
    if (resumed) aiIndex = PrefStore::GetInt(keys::SAVE_LAST_AI_TRAIN_RUN);
    if (lastSaveTimerAfterStart_) Last_Save_Timer_CALL();
}

void GamePlayManager::Last_TurnCHECK() { TurnRules::restoreSaved(); }

// ---- boarding and the green light ----

void GamePlayManager::lightHandling() {
    showBanner("Waiting for passengers");
    // The driving cameras go off with their holder while the station camera shows;
    // cameraReDeclaraction turns the holder back on.
    if (All_Camera_Obj) All_Camera_Obj->SetActive(false);
    enableCamera(0);
    scenePiece([this] { require(waitingObject, *this, "waitingObject").SetActive(true); });
    showLamp(kRedLamp);
    StartRoutine("waitForGreenLight", waitForGreenLight());
}

Routine GamePlayManager::waitForGreenLight() {
    co_await WaitSeconds(kBoardingSeconds);
    // A drive that ended while the passengers boarded (a crash) stays over.
    if (driveEnded()) co_return;
    enter(DriveState::GreenLight);
    playHorn();
    DriveOutcome::run();
    showBanner("You can drive now");
    showLamp(kGreenLamp);
    startTimer();
    driveOn();
    enter(DriveState::Driving);

    if (PrefStore::GetInt(keys::First_Tutorial) == 0) {
        PrefStore::SetInt(keys::First_Tutorial, 100);
        StopRoutine("waitForStartTimer");
        if (StartTutorial_Obj) StartTutorial_Obj->SetActive(true);
        enter(DriveState::StartTutorial);
    }
}

// Station cameras go off and the holder comes on before the driving view is enabled. The lamp and
// banner stay up for kLampAfterGreenSeconds and are then hidden by the routine started last.
void GamePlayManager::driveOn() {
    scenePiece([this] { require(waitingObject, *this, "waitingObject").SetActive(false); });
    cameraReDeclaraction();
    enableDefaultDrivingCamera();
    StartRoutine("waitForSignalLightOFF", waitForSignalLightOFF());
}

void GamePlayManager::TutorialEnd_To_Start_LEVEL() {
    // Its own saved key makes this work once only: later calls return here and can neither restart
    // the clock nor sound the horn.
    if (PrefStore::GetInt(keys::First_Tutorial_START_TIME) != 0) return;
    PrefStore::SetInt(keys::First_Tutorial_START_TIME, 100);
    restartClock();
    playHorn();
    if (state_ == DriveState::StartTutorial) enter(DriveState::Driving);
}

Routine GamePlayManager::waitForSignalLightOFF() {
    co_await WaitSeconds(kLampAfterGreenSeconds);
    hideBanner();
    hideLamp();
}

void GamePlayManager::cameraReDeclaraction() {
    for (size_t i = 0; i < cameraObject.size(); ++i)
        if (cameraObject[i]) cameraObject[i]->setEnabled(false);
    if (All_Camera_Obj) All_Camera_Obj->SetActive(true);
}

// ---- throttle ----

void GamePlayManager::trainSpeedslider() {
    if (Sound_Manager* sound = soundManager()) sound->SliderDrag_Sound();
    Slider& slider = require(speedUpSlider, *this, "speedUpSlider");
    const auto topSpeedKey = keys::trainSpeed(selectedTrain());
    const int topSpeed = PrefStore::GetInt(topSpeedKey);
    // Without a top speed in the saved data the scene's maximum stays, rather than a throttle
    // that cannot move.
    if (topSpeed > 0) slider.setMaxValue(static_cast<float>(topSpeed));
    else log::errorOnce(std::string(topSpeedKey) + " is " + std::to_string(topSpeed) + "; the throttle keeps the scene's maximum");
    maxSpeed = static_cast<int>(slider.value());
    increaseOrDecreaseTrainSpeed();
}

// Each change of the slider cancels the pending step and schedules a new one, so the speed holds
// still during a drag and starts to move kThrottleSettleSeconds after the last change. An
// unchanged value leaves the running steps alone.
void GamePlayManager::increaseOrDecreaseTrainSpeed() {
    const float value = require(speedUpSlider, *this, "speedUpSlider").value();
    if (value != currentSliderValue) {
        CancelInvoke("waitForSpeedLabelIncrease");
        Invoke("waitForSpeedLabelIncrease", rules::kThrottleSettleSeconds);
    }
    currentSliderValue = value;
}

void GamePlayManager::waitForSpeedLabelIncrease() {
    if (GameManager::isGameOver) return;
    if (GameManager::speed == maxSpeed) return;
    GameManager::speed = rules::speedStepToward(GameManager::speed, maxSpeed);
    if (speedLabel) {
        speedLabel->text = NumberFormat::integer(GameManager::speed);
        recolourSpeedLabel();
    } else {
        reportSceneError(*this, "speedLabel", std::string(kNotSetText) + "; the speed is not shown");
    }
    Invoke("waitForSpeedLabelIncrease", Accelerator_speed);
}

// Exceeding the upper limit or falling below the lower one is enough for the warning colour.
void GamePlayManager::recolourSpeedLabel() {
    if (!speedLabel) return;
    const bool outside = rules::overSpeed(GameManager::speed, GameManager::speedLimit) ||
                         rules::underSpeed(GameManager::speed, GameManager::speedLimit_Min);
    speedLabel->color = outside ? kSpeedOutsideLimits : kSpeedInsideLimits;
}

void GamePlayManager::Update() {
    Slider& slider = require(speedUpSlider, *this, "speedUpSlider");
    // A slider at 30 with a maximum of 120 gives 25 percent; a maximum of 0 gives 0 instead of a
    // division by zero.
    Train_Slider_Val = slider.maxValue() > 0 ? slider.value() / slider.maxValue() * 100.0f : 0.0f;
    // Repeated each frame because a limit can change while the speed stays the same and no step
    // runs.
    recolourSpeedLabel();
}

// ---- the clock ----

void GamePlayManager::startTimer() {
    // Sets the running count back to timer, which is 0 or the time loaded by Last_Save_Timer_CALL.
    // Departures use restartClock instead, so that the time already driven is kept.
    secTimer = timer;
    restartClock();
}

void GamePlayManager::restartClock() {
    // A pending tick is stopped first; two running side by side would count each second twice.
    StopRoutine("waitForStartTimer");
    StartRoutine("waitForStartTimer", waitForStartTimer());
}

Routine GamePlayManager::waitForStartTimer() {
    co_await WaitSeconds(1);
    secTimer += 1;
    seconds = static_cast<float>(secTimer % 60);
    minutes = static_cast<float>(secTimer / 60);
    writeClockLabel();
    const int train = selectedTrain();
    if (rules::isTrainNumber(train)) {
        const auto key = keys::trainQuestTotalDriveSec(train);
        if (const int driven = PrefStore::GetInt(key); driven < INT_MAX) PrefStore::SetInt(key, driven + 1);
    }
    Total_Time = secTimer;
    if (secTimer >= 1 && !GameManager::isGameOver) StartRoutine("waitForStartTimer", waitForStartTimer());
}

void GamePlayManager::writeClockLabel() {
    scenePiece([this] {
        require(timerLbl, *this, "timerLbl").text = NumberFormat::minutesSeconds(static_cast<int>(minutes) * 60 + static_cast<int>(seconds));
    });
}

// Both timer and secTimer take the saved value: the green light copies timer over secTimer, so
// setting secTimer alone would lose the restored time there.
void GamePlayManager::Last_Save_Timer_CALL() {
    const int saved = PrefStore::GetInt(keys::LAST_SAVE_TIMER);
    timer = saved;
    secTimer = saved;
    seconds = static_cast<float>(saved % 60);
    minutes = static_cast<float>(saved / 60);
    writeClockLabel();
}

// ---- the speed-limit watch ----

Routine GamePlayManager::waitForOverSpeed() {
    // One round of the watch: it warns, waits, charges the accuracy and starts the next round. It
    // runs from Start on, through boarding and station stops too.
    co_await NextFrame();
    if (GameManager::isGameOver) co_return;
    // A banner that shows another message is left alone.
    if (rules::overSpeed(GameManager::speed, GameManager::speedLimit) && !bannerShowing()) showBanner("Over Speeding");
    if (rules::underSpeed(GameManager::speed, GameManager::speedLimit_Min) && !bannerShowing()) showBanner("Lower Speeding");
    co_await WaitSeconds(rules::kLimitWatchSeconds);
    // The text is checked again because an announcement may have replaced the warning during the
    // wait, and that one must stay up for its own time.
    if (GameManager::msgDisplay == "Over Speeding" || GameManager::msgDisplay == "Lower Speeding") hideBanner();
    // Judged by the speed and limits after the wait, not by those that raised the banner, so a
    // driver who corrects the speed in time is measured at the corrected speed.
    GameManager::accuracy = rules::accuracyAfterLimitWatch(GameManager::accuracy, GameManager::speed,
                                                           GameManager::speedLimit, GameManager::speedLimit_Min);
    StartRoutine("waitForOverSpeed", waitForOverSpeed());
}

// ---- station stop and departure ----

Routine GamePlayManager::newStationStopSign() {
    if (driveEnded()) co_return;
    enter(DriveState::StationStop);
    StopRoutine("waitForStartTimer");
    showLamp(kRedLamp);
    if (GameManager::isGameCompleted) {
        GameManager::msgDisplay = "Train Reached Successfully";
    } else {
        GameManager::msgDisplay = "Waiting for passengers";
        if (DriveOutcome::savesStops()) {
            PrefStore::SetInt(keys::LAST_SAVE_TIMER, secTimer);
            PrefStore::SetInt(keys::SAVE_LAST_AI_TRAIN_RUN, aiIndex);
        }
        if (Train_Coach_CHECK::instance) Train_Coach_CHECK::instance->Coach_POS_Reset();
        else reportSceneError(*this, "Train_Coach_CHECK.instance", "no Train_Coach_CHECK in the scene; the coaches are not put back");
    }
    showBanner(GameManager::msgDisplay);

    const int savedStop = DriveOutcome::savedStop();
    if (savedStop > 0 && Last_Camera_CHK) cameraIndex = savedStop - 1;
    Last_Camera_CHK = false;
    if (All_Camera_Obj) All_Camera_Obj->SetActive(false);
    cameraIndex += 1;
    enableCamera(cameraIndex);
    scenePiece([this] { require(waitingObject, *this, "waitingObject").SetActive(true); });

    co_await WaitSeconds(kBoardingSeconds);
    // Failed while standing (another train ran into it): no departure, no completion.
    if (driveEnded()) co_return;
    if (GameManager::isGameCompleted) {
        DriveOutcome::complete();
        co_return;
    }
    enter(DriveState::Departure);
    showBanner("You can drive now");
    showLamp(kGreenLamp);
    restartClock();
    playHorn();
    driveOn();
    enter(DriveState::Driving);
}

// ---- announcements ----

void GamePlayManager::announce(const std::string& message, bool redLamp) {
    // The hide still pending from an earlier announcement is cancelled, or it would take down the
    // new message before its kAnnouncementSeconds are over.
    StopRoutine("waitFor_Delay_Messange");
    if (redLamp) showLamp(kRedLamp);
    showBanner(message);
    StartRoutine("waitFor_Delay_Messange", waitFor_Delay_Messange());
}

// The delayed hide takes down only the banner; the red lamp stays lit until another event changes
// or hides it.
void GamePlayManager::Signal_Ahead() { announce("Signal Ahead", /*redLamp=*/true); }
void GamePlayManager::Turn_Left_Ahead() { announce("Left Turn Ahead", /*redLamp=*/false); }
void GamePlayManager::Turn_Right_Ahead() { announce("Right Turn Ahead", /*redLamp=*/false); }

Routine GamePlayManager::waitFor_Delay_Messange() {
    co_await WaitSeconds(kAnnouncementSeconds);
    hideBanner();
}

// ---- other trains ----

AITrainScript& GamePlayManager::currentAITrain() {
    SceneObject& train = require(at(totalAITrain, aiIndex, *this, "totalAITrain"), *this, "totalAITrain");
    auto* script = train.GetComponent<AITrainScript>();
    // An entry without the script is a content fault, thrown here and caught by the guard in
    // aiTrainTravels.
    if (!script) throwSceneError(*this, "totalAITrain", "\"" + train.name() + "\" has no AITrainScript");
    return *script;
}

void GamePlayManager::aiTrainTravels(int isFlag) {
    // Called from track triggers: a content fault here is reported against this controller and
    // leaves the trigger's other effects alone.
    gameObject().engine().guarded(*this, "aiTrainTravels", [&] {
        // 1 starts the current train, 2 stops it and moves on to the next, 3 gives the player the
        // green lamp. The lookup comes first in each case, so when it throws, aiIndex does not
        // advance and no lamp is lit. Other values do nothing.
        switch (isFlag) {
            case 1: currentAITrain().isAITrainStart = true; break;
            case 2:
                currentAITrain().isAITrainStart = false;
                ++aiIndex;
                break;
            case 3:
                currentAITrain().signalOnForUserTrain();
                StartRoutine("waitFor_Delay_Signal_On", waitFor_Delay_Signal_On());
                break;
            default: break;
        }
    });
}

Routine GamePlayManager::waitFor_Delay_Signal_On() {
    showLamp(kGreenLamp);
    co_await WaitSeconds(kLampAfterGreenSeconds);
    hideLamp();
}

// ---- crash ----

void GamePlayManager::trainAccedent() {
    DriveOutcome::crash();
    Ref<SceneObject> blast;
    scenePiece([&] {
        const SceneObject& original = require(blastObject, *this, "blastObject");
        const Vec3 where = require(cylenderObject, *this, "cylenderObject").transform().position();
        blast = Instantiate(original, where, original.transform().rotation());
    });
    if (GameManager::isSoundOnOff())
        if (AudioSource* blastSound = DriveViews::blast()) blastSound->Play();
    StartRoutine("waitForTrainAccedent", waitForTrainAccedent(blast));
}

Routine GamePlayManager::waitForTrainAccedent(Ref<SceneObject> blast) {
    co_await WaitSeconds(kCrashSeconds);
    if (blast) Destroy(blast.get());
    DriveOutcome::fail(GameManager::failReason);
}

DriveState GamePlayManager::state() const {
    switch (DriveOutcome::phase()) {
        case DrivePhase::Crashing: return DriveState::Crashing;
        case DrivePhase::Completed: return DriveState::Completed;
        case DrivePhase::Failed: return DriveState::Failed;
        case DrivePhase::Running: break;
    }
    return state_;
}

bool GamePlayManager::driveEnded() const { return DriveOutcome::phase() != DrivePhase::Running; }

// ---- turn tutorial hands ----

Routine GamePlayManager::waitForLeftHandTutorial() {
    // Passes its own routine name along, so each repeat runs under that name and one stop by name
    // ends the blinking.
    return blinkHand(leftHandObject, "leftHandObject", "waitForLeftHandTutorial");
}
Routine GamePlayManager::waitForRightHandTutorial() {
    return blinkHand(rightHandObject, "rightHandObject", "waitForRightHandTutorial");
}

// One blink takes 1.25 seconds: 0.75 shown and 0.5 hidden. The hand is copied into the routine,
// while field and routineName are bare pointers that must outlive the waits, as string literals
// do.
Routine GamePlayManager::blinkHand(Ref<SceneObject> hand, const char* field, const char* routineName) {
    require(hand, *this, field).SetActive(true);
    co_await WaitSeconds(0.75);
    // Checked again because the object may have gone during the wait.
    if (hand) hand->SetActive(false);
    co_await WaitSeconds(0.5);
    restartHandBlink(hand, field, routineName);
}

// A repeating routine ends by starting a fresh copy of itself by name.
void GamePlayManager::restartHandBlink(const Ref<SceneObject>& hand, const char* field, const char* routineName) {
    StartRoutine(routineName, blinkHand(hand, field, routineName));
}

// ---- scene pieces ----

void GamePlayManager::scenePiece(const std::function<void()>& piece) {
    // One label for every piece: each missing field is then reported once, wherever it is met.
    gameObject().engine().guarded(*this, "display", piece);
}

void GamePlayManager::showBanner(const std::string& message) {
    // Set outside the guarded piece, so the message changes even when the banner object is
    // missing; waitForOverSpeed relies on this text.
    GameManager::msgDisplay = message;
    scenePiece([this] { require(messageDisplayObject, *this, "messageDisplayObject").SetActive(true); });
}

void GamePlayManager::hideBanner() {
    scenePiece([this] { require(messageDisplayObject, *this, "messageDisplayObject").SetActive(false); });
}

// An unset banner counts as not showing, so the speed warnings still set their message.
bool GamePlayManager::bannerShowing() const { return messageDisplayObject && messageDisplayObject->activeSelf(); }

// The sprite is an index into signalSprite, which needs at least three entries because green is
// index 2. The background is optional and handled outside the guard.
void GamePlayManager::showLamp(int sprite) {
    if (signalImg_BG_OBJ) signalImg_BG_OBJ->SetActive(true);
    scenePiece([this, sprite] {
        Image& lamp = require(signalImg, *this, "signalImg");
        lamp.setEnabled(true);
        lamp.sprite = at(signalSprite, sprite, *this, "signalSprite");
    });
}

void GamePlayManager::hideLamp() {
    if (signalImg) signalImg->setEnabled(false);
    if (signalImg_BG_OBJ) signalImg_BG_OBJ->SetActive(false);
}

// Only switches a camera on; the station cameras are switched off together in
// cameraReDeclaraction.
void GamePlayManager::enableCamera(int index) {
    scenePiece([this, index] { require(at(cameraObject, index, *this, "cameraObject"), *this, "cameraObject").setEnabled(true); });
}

void GamePlayManager::enableDefaultDrivingCamera() {
    scenePiece([this] {
        DriveViews::view(*this, 0).setEnabled(true);
    });
}

void GamePlayManager::playHorn() {
    if (!GameManager::isSoundOnOff()) return;
    if (AudioSource* horn = DriveViews::horn()) horn->Play();
}

// Null when there is no object named "SOUND" or it lacks the component; callers check for it and
// go on without sound.
Sound_Manager* GamePlayManager::soundManager() {
    SceneObject* sound = SceneObject::Find("SOUND");
    return sound ? sound->GetComponent<Sound_Manager>() : nullptr;
}

}  // namespace tsim
