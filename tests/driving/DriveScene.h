#pragma once
// A small level scene built in code for the drive tests: "AllScripts" with the drive controller
// and the menu behaviour, the HUD pieces they show, cameras, result popups, a "SOUND" object,
// the coach resetter and the player's train as a moving trigger body named "Train".
#include <string>
#include <vector>

#include "audio/Sound_Manager.h"
#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "frontend/GeneralFunctions.h"
#include "movement/TrainScript.h"
#include "movement/Train_Coach_CHECK.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim::test {

// A step of 1/64 s keeps every game time exact in binary, so timings compare exactly.
inline constexpr double kExactStep = 1.0 / 64.0;

// The saved data of a player who has driven before (no first-drive tutorial) with train 1.
inline void seedPlayer() {
    // The store is switched before anything is saved, so that the values below land in the memory
    // store.
    PrefStore::useMemory();
    resetGameState();
    PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
    // Speed and control are saved per train, and the number must match SELECTED_TRAIN above. A
    // test that selects another train has to save that train's two keys as well.
    PrefStore::SetInt(keys::trainSpeed(1), 100);
    PrefStore::SetInt(keys::trainControl(1), 8);
    PrefStore::SetInt(keys::First_Tutorial, 100);
    PrefStore::SetInt(keys::First_Tutorial_START_TIME, 100);
}

// Every source sits on an object of its own, named after its role, so each can be played and
// checked separately. The clip follows the loop flag, which means two looped sources share the
// same clip name.
inline AudioSource* addSource(TestWorld& world, const std::string& name, SceneObject* parent, bool loop = false) {
    auto* s = world.create(name, parent)->AddComponent<AudioSource>();
    s->setClip(loop ? "engine_loop" : "click");
    s->setLoop(loop);
    return s;
}

// The object exists but is inactive, so scripts can hold a pointer to it from the start and a test
// can see the moment it is shown. Without a parent it is a root object.
inline SceneObject* hidden(TestWorld& world, const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* o = world.create(name, parent);
    o->SetActive(false);
    return o;
}

// Holds a reference to the world and plain pointers that it never deletes, so the world must
// outlive it.
struct DriveScene {
    // The order matters: `menu` and `controller` must exist before the HUD, cameras and popups are
    // built, because those steps write into their fields. With `withSound` false there is no
    // "SOUND" object, and both sound pointers stay null.
    explicit DriveScene(TestWorld& w, bool withSound = true) : world(w) {
        if (withSound) buildSound();
        allScripts = world.create("AllScripts");
        menu = allScripts->AddComponent<GeneralFunctions>();
        controller = allScripts->AddComponent<GamePlayManager>();
        buildHud();
        buildCameras();
        buildPopups();
        buildTrain();
    }

    // The button and level-complete sounds play once; the other four are looped and go on until
    // something stops them. Both canvases start hidden.
    void buildSound() {
        sound = world.create("SOUND");
        soundManager = sound->AddComponent<Sound_Manager>();
        soundManager->BT_Sound = addSource(world, "BT_Sound", sound);
        soundManager->LVL_Complete = addSource(world, "LVL_Complete", sound);
        soundManager->Loading_Sound = addSource(world, "Loading_Sound", sound, true);
        soundManager->Station_Sou = addSource(world, "Station_Sou", sound, true);
        soundManager->Playarea_BG = addSource(world, "Playarea_BG", sound, true);
        soundManager->SliderDrag_S = addSource(world, "SliderDrag_S", sound, true);
        soundManager->LVL_Require_XP_Canvas = hidden(world, "LVL_Require_XP_Canvas", sound);
        soundManager->Not_Enough_Can = hidden(world, "Not_Enough_Can", sound);
    }

    void buildHud() {
        slider = world.create("SpeedSlider")->AddComponent<Slider>();
        slider->setMaxValue(220);  // the scene's value until the first throttle movement
        // The slider reaches the controller by names held in strings, so renaming the class or
        // `trainSpeedslider` would not be caught by the compiler here.
        slider->onValueChanged.push_back(BoundCall{allScripts, "GamePlayManager", "trainSpeedslider", {}, false});
        controller->speedUpSlider = slider;
        speedLabel = world.create("SpeedLbl")->AddComponent<Text>();
        controller->speedLabel = speedLabel;
        timerLabel = world.create("TimerLbl")->AddComponent<Text>();
        controller->timerLbl = timerLabel;
        banner = hidden(world, "MessageBanner");
        controller->messageDisplayObject = banner;
        waiting = hidden(world, "WaitingPanel");
        controller->waitingObject = waiting;
        lamp = world.create("SignalLamp")->AddComponent<Image>();
        // The lamp's object stays active and only its image is off, whereas the background behind
        // it is an inactive object. Tests must therefore check `enabled` for one and the active
        // flag for the other.
        lamp->setEnabled(false);
        controller->signalImg = lamp;
        lampBackground = hidden(world, "SignalLampBG");
        controller->signalImg_BG_OBJ = lampBackground;
        // The order is the index: 0 is red, 1 amber and 2 green.
        controller->signalSprite = {"lamp_red", "lamp_amber", "lamp_green"};
        tutorial = hidden(world, "StartTutorial");
        controller->StartTutorial_Obj = tutorial;
        leftHand = hidden(world, "LeftHand");
        rightHand = hidden(world, "RightHand");
        controller->leftHandObject = leftHand;
        controller->rightHandObject = rightHand;
        blastTemplate = hidden(world, "Blast");
        controller->blastObject = blastTemplate;
        blastPoint = world.create("BlastPoint");
        // Away from the origin on all three axes, so a blast that was never moved to this point
        // can be told from one that was.
        blastPoint->transform().setPosition(Vec3(5, 1, 40));
        controller->cylenderObject = blastPoint;
        // Looped, so a test can see that they were started some frames ago.
        menu->hornSound = addSource(world, "Horn", allScripts, true);
        menu->trainBlastSound = addSource(world, "BlastSound", allScripts, true);
    }

    void buildCameras() {
        // Each camera goes into both lists in the same turn, so index i means the same camera for
        // the test and for the controller. All four start disabled, so one that is on later was
        // switched on by a script or by the test.
        for (int i = 0; i < 4; ++i) {
            auto* cam = world.create("StationCam" + std::to_string(i))->AddComponent<Camera>();
            cam->setEnabled(false);
            stationCameras.push_back(cam);
            controller->cameraObject.emplace_back(cam);
        }
        drivingCameras = world.create("DrivingCameras");
        controller->All_Camera_Obj = drivingCameras;
        // A child of "DrivingCameras": switching that parent off takes the cab camera with it,
        // whatever the camera's own flag says.
        cabCamera = world.create("CabCam", drivingCameras)->AddComponent<Camera>();
        cabCamera->setEnabled(false);
        menu->variousTrainCamera.emplace_back(cabCamera);
    }

    void buildPopups() {
        // As with the cameras, the test's list and the menu's share their indices, so `popups[i]`
        // is the object behind `popupBG[i]`.
        for (int i = 0; i < 6; ++i) {
            popups.push_back(hidden(world, "Popup" + std::to_string(i)));
            menu->popupBG.emplace_back(popups.back());
        }
    }

    // The player's train: a moving trigger body named "Train", and the coach resetter with its
    // eight coaches and their places.
    void buildTrain() {
        train = world.create("Train");
        // Kinematic, so the train stays where it is put instead of being moved by forces; its
        // collider is a trigger, so it reports overlaps without pushing anything.
        train->AddComponent<Rigidbody>()->isKinematic = true;
        auto* box = train->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec3(2, 2, 2);
        coachCheck = world.add<Train_Coach_CHECK>("CoachCheck");
        for (int i = 0; i < 8; ++i) {
            coachCheck->Coach_Obj.emplace_back(hidden(world, "Coach" + std::to_string(i)));
            SceneObject* place = world.create("CoachPlace" + std::to_string(i));
            // The places stand in a row behind the origin, 10 units apart: coach 0 at z = -10,
            // coach 7 at z = -80. A coach and its place share an index, and the coaches themselves
            // start hidden.
            place->transform().setPosition(Vec3(0, 0, -10.0f * static_cast<float>(i + 1)));
            coachCheck->Coach_POS_Obj.emplace_back(place);
        }
    }

    // A trigger volume of that name at a point of the line.
    template <class T>
    T* trigger(const std::string& name, const Vec3& at, const Vec3& size = Vec3(4, 4, 4)) {
        // The script is added last, when the position and the collider are already there for it to
        // find. With the default size the volume reaches 2 units each way and the train's box 1,
        // so they overlap once their centres are less than 3 units apart on every axis.
        SceneObject* o = world.create(name);
        o->transform().setPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        return o->AddComponent<T>();
    }

    // Jumps straight to the point and does not step the world. The caller has to step before any
    // trigger can answer, and volumes lying between the two places are not passed through.
    void moveTrain(const Vec3& to) { train->transform().setPosition(to); }

    // Past boarding and the green light's lamp: the banner is hidden, the clock runs.
    void boardAndDriveOff() {
        // One step is taken on its own first, so that the scripts have had a frame before the long
        // run. The extra 0.1 s is a little over six steps, enough to land past the moment the lamp
        // goes out rather than on it.
        world.step(1, kExactStep);
        world.runFor(GamePlayManager::kBoardingSeconds + GamePlayManager::kLampAfterGreenSeconds + 0.1, kExactStep);
    }

    bool onlyCameraEnabled(const Camera* which) const {
        // Each station camera must be on exactly when it is the one asked for. Passing null
        // therefore asks whether all of them are off; so does passing the cab camera, which is not
        // in this list.
        for (const Camera* c : stationCameras)
            if (c->enabled() != (c == which)) return false;
        return true;
    }

    TestWorld& world;
    SceneObject* sound = nullptr;
    Sound_Manager* soundManager = nullptr;
    SceneObject* allScripts = nullptr;
    GeneralFunctions* menu = nullptr;
    GamePlayManager* controller = nullptr;
    Slider* slider = nullptr;
    Text* speedLabel = nullptr;
    Text* timerLabel = nullptr;
    SceneObject* banner = nullptr;
    SceneObject* waiting = nullptr;
    Image* lamp = nullptr;
    SceneObject* lampBackground = nullptr;
    SceneObject* tutorial = nullptr;
    SceneObject* leftHand = nullptr;
    SceneObject* rightHand = nullptr;
    SceneObject* blastTemplate = nullptr;
    SceneObject* blastPoint = nullptr;
    std::vector<Camera*> stationCameras;
    SceneObject* drivingCameras = nullptr;
    Camera* cabCamera = nullptr;
    std::vector<SceneObject*> popups;
    SceneObject* train = nullptr;
    Train_Coach_CHECK* coachCheck = nullptr;
};

}  // namespace tsim::test
