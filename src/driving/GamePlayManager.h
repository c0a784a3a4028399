#pragma once
// The drive controller of a level scene, on the object "AllScripts". It runs one drive: the
// boarding wait and the green light at the start and at every station stop, the drive clock,
// the throttle that steps GameManager::speed toward the slider, the speed-limit watch that costs
// accuracy, the short track announcements in the message banner, and the crash. The end of the
// drive is settled by DriveOutcome.
//
// A missing widget or camera is a scene error: it is reported once and only that piece of the
// show is skipped, so the drive itself (clock, speed, limits, outcome) carries on.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class AITrainScript;
class AudioSource;
class Camera;
class Image;
class Slider;
class Sound_Manager;
class Text;

// Where the drive stands. GreenLight and Departure last no time: they lead straight on to
// Driving (or StartTutorial on the very first drive). Crashing, Failed and Completed are
// DriveOutcome's phases, read from there.
enum class DriveState { Boarding, GreenLight, StartTutorial, Driving, StationStop, Departure, Crashing, Failed, Completed };
const char* driveStateName(DriveState state);

class GamePlayManager : public Behaviour {
    TSIM_TYPE(GamePlayManager, Behaviour)
public:
    static void describe(TypeInfo& t);

    static Ref<GamePlayManager> instance;  // the controller of the loaded level; set when it starts
    static int& Total_Time;              // the drive clock in seconds, after every tick
    static float& Train_Slider_Val;  // throttle in percent of the slider's maximum

    // ---- set in the scene ----
    std::vector<Ref<Camera>> cameraObject;       // 0: boarding camera; k: camera of the k-th stop
    std::vector<std::string> signalSprite;       // HUD lamp pictures: 0 red, 2 green
    std::vector<Ref<SceneObject>> totalAITrain;  // the other trains, in the order they are met
    Ref<SceneObject> All_Camera_Obj;             // holder of the driving cameras; may be empty
    Ref<Slider> speedUpSlider;                   // the throttle
    Ref<Text> speedLabel;                        // shows GameManager::speed
    Ref<Text> timerLbl;                          // the drive clock, minutes:seconds
    Ref<Text> totalTimeLbl;                      // not used by the controller
    Ref<Text> accuracyLbl;                       // not used by the controller
    Ref<AudioSource> otherSoundEffect;           // where the menu's click sound plays in a level
    Ref<SceneObject> trainObject;                // not used by the controller
    Ref<SceneObject> waitingObject;              // boarding panel
    Ref<SceneObject> messageDisplayObject;       // the message banner
    Ref<SceneObject> blastObject;                // explosion template, copied at a crash
    Ref<SceneObject> cylenderObject;             // where the explosion goes
    Ref<SceneObject> boatObject;                 // carries an AITrainScript ("BoatStart")
    Ref<SceneObject> FlyingPlaneObj;             // carries an AITrainScript ("PlaneStart")
    Ref<SceneObject> leftHandObject;             // blinking hand of the turn tutorial
    Ref<SceneObject> rightHandObject;
    Ref<Image> signalImg;                        // the HUD lamp
    Ref<SceneObject> signalImg_BG_OBJ;           // the lamp's background; may be empty
    int timer = 0;                               // value the clock starts from
    int starEarn = 0;                            // not used by the controller
    int secTimer = 0;                            // the running clock in seconds

private:
    int maxSpeed = 0;     // speed target: the throttle's value, truncated
    int accuCount = 0;    // not used
    int cameraIndex = 0;  // index in cameraObject of the last station camera shown

public:
    int aiIndex = 0;  // the other train the next track event is for

private:
    std::string secondTimer;         // not used
    float currentSliderValue = 0;    // throttle value at the last change
    float minutes = 0;               // clock minutes
    float seconds = 0;               // clock seconds, 0 to 59

public:
    Ref<SceneObject> StartTutorial_Obj;  // first-drive tutorial panel; may be empty

private:
    float Accelerator_speed = 0;  // seconds between two one-unit speed steps
    bool Last_Camera_CHK = true;  // true until the first station stop after start

public:
    static constexpr int kRedLamp = 0, kGreenLamp = 2;
    static constexpr double kBoardingSeconds = 5;
    static constexpr double kLampAfterGreenSeconds = 3;
    static constexpr double kAnnouncementSeconds = 3.5;
    static constexpr double kCrashSeconds = 1;

    void Start() override;
    void Update() override;

    // ---- throttle ----
    void trainSpeedslider();  // the slider's value-changed event
    void increaseOrDecreaseTrainSpeed();
    void waitForSpeedLabelIncrease();  // one speed step; scheduled by name

    // ---- track events ----
    Routine newStationStopSign();  // started by name when the train rests in a stop zone
    void TutorialEnd_To_Start_LEVEL();
    void Signal_Ahead();
    void Turn_Left_Ahead();
    void Turn_Right_Ahead();
    void aiTrainTravels(int isFlag);
    void trainAccedent();
    Routine waitForLeftHandTutorial();  // started and stopped by name by the hand triggers
    Routine waitForRightHandTutorial();
    // A resumed drive: the clock from the saved stop. Must come after this controller's Start.
    void Last_Save_Timer_CALL();
    // For a restore that starts before this controller: Last_Save_Timer_CALL at the end of
    // this controller's Start, in the same frame, before any station stop can save the clock.
    void callLastSaveTimerAfterStart() { lastSaveTimerAfterStart_ = true; }
    // Restores the turn flags from the saved keys when a drive resumes a saved stop.
    void Last_TurnCHECK();

    // ---- where the drive stands ----
    DriveState state() const;
    // Crashing or settled: nothing revives the drive afterwards.
    bool driveEnded() const;

    // Read-outs for the HUD and tests.
    int speedTarget() const { return maxSpeed; }
    int stationCameraIndex() const { return cameraIndex; }
    float acceleratorSeconds() const { return Accelerator_speed; }
    float clockMinutes() const { return minutes; }
    float clockSeconds() const { return seconds; }

private:
    void enter(DriveState next) { state_ = next; }
    void startTimer();
    Routine waitForStartTimer();
    void restartClock();
    Routine waitForOverSpeed();
    void lightHandling();
    Routine waitForGreenLight();
    void cameraReDeclaraction();
    Routine waitForSignalLightOFF();
    void driveOn();  // shared by the green light and each departure
    void announce(const std::string& message, bool redLamp);
    Routine waitFor_Delay_Messange();
    Routine waitFor_Delay_Signal_On();
    Routine waitForTrainAccedent(Ref<SceneObject> blast);
    Routine blinkHand(Ref<SceneObject> hand, const char* field, const char* routineName);
    void restartHandBlink(const Ref<SceneObject>& hand, const char* field, const char* routineName);

    AITrainScript& currentAITrain();
    // A piece of the show that needs scene content: a fault is reported and only it is skipped.
    void scenePiece(const std::function<void()>& piece);
    void showBanner(const std::string& message);
    void hideBanner();
    bool bannerShowing() const;
    void showLamp(int sprite);
    void hideLamp();
    void enableCamera(int index);
    void enableDefaultDrivingCamera();
    void playHorn();
    void recolourSpeedLabel();
    void writeClockLabel();
    static Sound_Manager* soundManager();

    DriveState state_ = DriveState::Boarding;
    bool lastSaveTimerAfterStart_ = false;
};

}  // namespace tsim
