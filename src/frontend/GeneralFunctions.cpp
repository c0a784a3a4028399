#include "frontend/GeneralFunctions.h"

#include "ads/ADS_Manager.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundObject.h"
#include "audio/Sound_Manager.h"
#include "driving/DriveOutcome.h"
#include "driving/DriveViews.h"
#include "driving/GamePlayManager.h"
#include "economy/Route_Select_Info.h"
#include "frontend/ButtonActions.h"
#include "frontend/DrivePreparation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rules/Brake.h"
#include "rules/LevelScene.h"
#include "rules/RouteTable.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
bool& GeneralFunctions::isFirstRight = gameState.turnWindows.isFirstRight;
bool& GeneralFunctions::isSecondRight = gameState.turnWindows.isSecondRight;
bool& GeneralFunctions::isFirstLeft = gameState.turnWindows.isFirstLeft;
bool& GeneralFunctions::isSecondLeft = gameState.turnWindows.isSecondLeft;
bool& GeneralFunctions::isThirdLeft = gameState.turnWindows.isThirdLeft;
bool& GeneralFunctions::isThirdRight = gameState.turnWindows.isThirdRight;
bool& GeneralFunctions::isFourthRight = gameState.turnWindows.isFourthRight;

TSIM_REGISTER(GeneralFunctions);

// Start overwrites this, so the behaviour that started last is the one other code reaches.
Ref<GeneralFunctions> GeneralFunctions::instance;

void GeneralFunctions::describe(TypeInfo& t) {
    t.needed("popupBG", &GeneralFunctions::popupBG);
    t.field("lockLevel", &GeneralFunctions::lockLevel);
    t.field("unlockLevel", &GeneralFunctions::unlockLevel);
    t.field("starLevel", &GeneralFunctions::starLevel);
    t.field("variousTrainCamera", &GeneralFunctions::variousTrainCamera);
    t.field("detailsTxt", &GeneralFunctions::detailsTxt);
    t.field("changeSoundButtons", &GeneralFunctions::changeSoundButtons);
    t.field("levelCompleteStar", &GeneralFunctions::levelCompleteStar);
    t.field("loadingSprite", &GeneralFunctions::loadingSprite);
    t.field("lightOnOff", &GeneralFunctions::lightOnOff);
    t.field("hornSound", &GeneralFunctions::hornSound);
    t.field("travelSound", &GeneralFunctions::travelSound);
    t.field("breakSound", &GeneralFunctions::breakSound);
    t.field("trainBlastSound", &GeneralFunctions::trainBlastSound);
    t.field("buttonClip", &GeneralFunctions::buttonClip);
    t.field("soundButton", &GeneralFunctions::soundButton);
    t.field("musicButton", &GeneralFunctions::musicButton);
    t.field("_ratedialog", &GeneralFunctions::_ratedialog);
    t.field("fogLight", &GeneralFunctions::fogLight);
    t.field("levelStarImg", &GeneralFunctions::levelStarImg);
    t.field("loadingImg", &GeneralFunctions::loadingImg);
    t.field("lightImg", &GeneralFunctions::lightImg);
    t.sharedField("isFirstRight", &GeneralFunctions::isFirstRight);
    t.sharedField("isSecondRight", &GeneralFunctions::isSecondRight);
    t.sharedField("isFirstLeft", &GeneralFunctions::isFirstLeft);
    t.sharedField("isSecondLeft", &GeneralFunctions::isSecondLeft);
    t.sharedField("isThirdLeft", &GeneralFunctions::isThirdLeft);
    t.sharedField("isThirdRight", &GeneralFunctions::isThirdRight);
    t.sharedField("isFourthRight", &GeneralFunctions::isFourthRight);
    t.field("cameraCounter", &GeneralFunctions::cameraCounter);
    t.field("loadIndex", &GeneralFunctions::loadIndex);
    t.field("isBackBtnPressed", &GeneralFunctions::isBackBtnPressed);
    t.field("isLightOn", &GeneralFunctions::isLightOn);

    t.method("Camera_Tunnel_Enter", &GeneralFunctions::Camera_Tunnel_Enter);
    t.method("Camera_Tunnel_Exit", &GeneralFunctions::Camera_Tunnel_Exit);
    t.method("levelCompleted", &GeneralFunctions::levelCompleted);
    t.method("gameOver", &GeneralFunctions::gameOver);
    t.method("nextLeveldetails", &GeneralFunctions::nextLeveldetails);

    // ---- menus ----
    t.method("buttonClicked", &GeneralFunctions::buttonClicked);
    t.method("levelSelect", &GeneralFunctions::levelSelect);
    t.method("gameExit", &GeneralFunctions::gameExit);
    t.method("Showleaderbord", &GeneralFunctions::Showleaderbord);
    t.method("ShowAchievement", &GeneralFunctions::ShowAchievement);
    t.method("soundOnOff", &GeneralFunctions::soundOnOff);
    t.method("musicOnOff", &GeneralFunctions::musicOnOff);
    t.method("buttonSoundOnOff", &GeneralFunctions::buttonSoundOnOff);

    // ---- ads ----
    t.method("Interstitial_ADS_Show", &GeneralFunctions::Interstitial_ADS_Show);
    t.method("Hide_BannerADS", &GeneralFunctions::Hide_BannerADS);
}

// ---- level outcome ----

void GeneralFunctions::nextLeveldetails() {
    const rules::RouteDetails* route = rules::routeDetails(GameManager::levelNo);
    if (!route) return;
    GameManager::fromStationName = route->from;
    GameManager::toStationName = route->to;
    GameManager::totalTimeDisplay = route->time;
    GameManager::totalStartion = route->stops;
    GameManager::totalSignal = route->signals;
    GameManager::totalHorn_Wiper = route->hornWiper;
}

void GeneralFunctions::showPopup(int index) {
    require(at(popupBG, index, *this, "popupBG"), *this, "popupBG").SetActive(true);
}

void GeneralFunctions::levelCompleted() { DriveOutcome::complete(); }

void GeneralFunctions::gameOver() { DriveOutcome::fail(GameManager::failReason); }

bool GeneralFunctions::outcomeSettled() const { return DriveOutcome::settled(); }

void GeneralFunctions::driveSettled(const DriveSettlement& settled) {
    // The popup is the player's view of the result; without it the rest still happens.
    gameObject().engine().guarded(*this, settled.completed ? "levelCompleted" : "gameOver",
                                  [&] { showPopup(settled.completed ? kCompletionPopup : kFailurePopup); });
    if (settled.completed)
        if (Sound_Manager* sound = activeSoundManager()) sound->LVL_Complete_Sound();
    StartRoutine("Int_ADS_Delay", Int_ADS_Delay());
    if (settled.completed) StartRoutine("Ratedialog", Ratedialog());
}

// Started by both outcomes. The ad manager is looked up after the wait, so what counts is whether
// one exists at that moment; without one the routine ends quietly.
Routine GeneralFunctions::Int_ADS_Delay() {
    co_await WaitSeconds(1);
    if (ADS_Manager::instance) ADS_Manager::instance->ShowInterstitial();
}

// ---- ads ----

void GeneralFunctions::Interstitial_ADS_Show() {
    if (ADS_Manager::instance) ADS_Manager::instance->ShowInterstitial();
}

void GeneralFunctions::Hide_BannerADS() { StartRoutine("Hide_Banner_Delay", Hide_Banner_Delay()); }

Routine GeneralFunctions::Hide_Banner_Delay() { co_await WaitSeconds(0.1); }

// ---- menus ----

namespace {

// Scenes whose back key is somebody else's (the home scene's is BACK_PRESSED) or that have no
// drive to pause. "Loading" is the loading screen's real name; the other loading name is kept
// for scenes made under it.
bool isMenuScene(const std::string& scene) {
    return scene == "HomeScene" || scene == "Loading" || scene == "LoadingScene" || scene == "TrainScene";
}

bool isLoadingOrHomeScene(const std::string& scene) {
    return scene == "HomeScene" || scene == "Loading" || scene == "LoadingScene";
}

void showSprite(const Ref<SceneObject>& button, const std::vector<std::string>& sprites, int index,
                const GeneralFunctions& owner) {
    // Leaving before the sprite list is read means that a scene without this button does not need
    // the list filled.
    if (!button) return;
    const std::string& sprite = at(sprites, index, owner, "changeSoundButtons");
    if (auto* image = button->GetComponent<Image>()) image->sprite = sprite;
}

constexpr int kSoundOnSprite = 0, kSoundOffSprite = 1, kMusicOnSprite = 2, kMusicOffSprite = 3;
constexpr int kStoredOn = 0, kStoredOff = 1;
// These indices hold for the home scene only. In a level, index 2 of the same list is the failure
// popup, which is why Start checks the scene before it uses them.
constexpr int kPanelMainMenu = 0, kPanelTrainShop = 1, kPanelRouteSelection = 2;

}  // namespace

void GeneralFunctions::Start() {
    instance = this;
    DriveViews::hand(*this, {&variousTrainCamera, &hornSound, &trainBlastSound, &cameraCounter});
    DriveOutcome::listen(*this, [this](const DriveSettlement& settled) { driveSettled(settled); });
    isBackBtnPressed = false;
    isLightOn = true;
    if (lightImg) lightImg->sprite = at(lightOnOff, 0, *this, "lightOnOff");

    isFirstRight = isSecondRight = isFirstLeft = isSecondLeft = isThirdLeft = isThirdRight = isFourthRight = false;

    // The game is watched, not touched, for long stretches of a drive.
    Device::screenSleep().setTimeout(ScreenSleep::kNeverSleep);

    onOffMusicSound();

    // The hand-over flags are the home scene's: a level left holding one (a quit between the
    // result popup and home) must not open its own popups for it, and leaves it for home.
    const bool menusScene = SceneLoader::activeSceneName() == "HomeScene";
    if (menusScene && PrefStore::GetInt(keys::NEXT_LVL_CLICK) == 1) {
        PrefStore::SetInt(keys::NEXT_LVL_CLICK, 0);
        setPopup(kPanelMainMenu, false);
        setPopup(kPanelRouteSelection, true);
        if (SceneObject* routes = at(popupBG, kPanelRouteSelection, *this, "popupBG").get())
            if (auto* info = routes->GetComponent<Route_Select_Info>()) info->Unlock_Animation();
    } else if (menusScene && PrefStore::GetInt(keys::Upgrade_SCR_CLICK) == 1) {
        PrefStore::SetInt(keys::Upgrade_SCR_CLICK, 0);
        setPopup(kPanelMainMenu, false);
        setPopup(kPanelTrainShop, true);
    }

    if (Sound_Manager* sound = activeSoundManager()) sound->Loading_SC_Sound_Stop();

    // The details of the level still held, then the level the menus last chose; a level scene
    // is its own level whatever was chosen (a demo ride, a level started directly).
    nextLeveldetails();
    GameManager::levelNo = rules::levelOfScene(SceneLoader::activeSceneName())
                               .value_or(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL));

    AudioListener::setVolume(1);
}

void GeneralFunctions::Update() {
    // While isBackBtnPressed is set, the exit confirmation is open and the key does nothing until
    // gameExit clears it.
    if (isMenuScene(SceneLoader::activeSceneName()) || isBackBtnPressed) return;
    backKeyInLevel();
}

void GeneralFunctions::backKeyInLevel() {
    const EventSystem* events = EventSystem::find(gameObject().engine());
    if (!events || !events->backPressedThisFrame()) return;
    // This has to come before the time scale test below: if time stands still during a pause, that
    // test would swallow the key and the drive could not be resumed with it.
    if (popupShown(kPausePopup)) {
        buttonClicked("resumeBtn");
        return;
    }
    // The result popups have their own buttons.
    if (GameManager::isGameOver) return;
    // A hint has frozen the game and waits for its own button; resuming would run the drive under it.
    if (Time::timeScale() == 0) return;
    buttonClicked("pauseBtn");
}

void GeneralFunctions::buttonClicked(const std::string& name) {
    // ButtonActions is a friend of this class, so an action can use the private helpers here, such
    // as setPopup and startEmergencyBrake.
    if (ButtonActions::Action action = ButtonActions::find(name)) action(*this);
}

void GeneralFunctions::levelSelect(int no) {
    // The level must be set before nextLeveldetails, which reads it from the game state. The
    // stored copy is what Start reads back in the next scene.
    GameManager::levelNo = no;
    PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, no);
    nextLeveldetails();
}

void GeneralFunctions::gameExit(bool isFlag) {
    if (isFlag)
        Device::quit().request();
    else
        setPopup(kExitConfirmation, false);
    // Cleared for both answers, or Update would go on ignoring the back key after the confirmation
    // is closed.
    isBackBtnPressed = false;
}

void GeneralFunctions::setPopup(int index, bool shown) {
    require(at(popupBG, index, *this, "popupBG"), *this, "popupBG").SetActive(shown);
}

bool GeneralFunctions::popupShown(int index) const {
    // An unset panel counts as closed here, whereas setPopup and showPopup pass it to require.
    const Ref<SceneObject>& popup = at(popupBG, index, *this, "popupBG");
    return popup && popup->activeSelf();
}

// ---- menus: loading ----

void GeneralFunctions::loadingSceneLoaded() {
    // In the menus a drive is paid for in the inventory first: play takes the way there, as
    // loading the level now would start a drive with no fuel paid.
    if (DrivePreparation::here()) {
        DrivePreparation::chooseLevel();
        return;
    }
    if (MusicPlayer::instance) MusicPlayer::instance->loadingSceneMusic();
    Time::setTimeScale(1);
    GameManager::speed = 0;
    StartRoutine("waitForLavelLoading", waitForLavelLoading());
}

// One tick, so the loading music has started before the scene changes.
Routine GeneralFunctions::waitForLavelLoading() {
    co_await NextFrame();
    SceneLoader::LoadScene("Loading");
}

// ---- menus: emergency brake ----

void GeneralFunctions::startEmergencyBrake() {
    // One brake at a time, however many fingers press the button.
    StopRoutine("waitForEmargencyBreak");
    // The routine is started under the same name that was just stopped, so a second press replaces
    // the running brake and does not add another one that would slow the train twice as fast.
    StartRoutine("waitForEmargencyBreak", waitForEmargencyBreak());
}

// Each run performs one braking step and then starts the next, until emergencyBrakeStep reports
// that there is nothing left to brake. Speed and brake level are read afresh every time, so a
// change between two steps takes effect at the next one.
Routine GeneralFunctions::waitForEmargencyBreak() {
    const int brake = PrefStore::GetInt(keys::trainBrake(PrefStore::GetInt(keys::SELECTED_TRAIN)));
    const rules::BrakeStep step = rules::emergencyBrakeStep(GameManager::speed, brake);
    if (!step.braking) co_return;
    GameManager::speed = step.speed;
    // The slider is moved down by the step's own amount and is not set to the new speed. Without a
    // drive controller or a slider the speed still falls.
    if (GamePlayManager::instance)
        if (Slider* slider = GamePlayManager::instance->speedUpSlider.get())
            slider->setValue(slider->value() - static_cast<float>(step.sliderStep));
    co_await WaitSeconds(rules::kBrakeRepeatSeconds);
    // This must stay the last statement, because startEmergencyBrake first stops the routine of
    // this name, which is the one running here.
    startEmergencyBrake();
}

// ---- menus: sound and music switches ----

void GeneralFunctions::soundOnOff() {
    if (GameManager::isSoundOnOff()) {
        GameManager::setSoundOnOff(kStoredOff);
        showSprite(soundButton, changeSoundButtons, kSoundOffSprite, *this);
        if (Sound_Manager* sound = activeSoundManager()) {
            // Sounds already playing have to be stopped by hand. Switching sound on again does not
            // restart these two from here.
            sound->Station_Sound_Stop();
            sound->Rain_Sound_Stop();
        }
    } else {
        GameManager::setSoundOnOff(kStoredOn);
        showSprite(soundButton, changeSoundButtons, kSoundOnSprite, *this);
    }
    // Heard only when the switch has just turned sound on.
    buttonSoundOnOff();
}

void GeneralFunctions::musicOnOff() {
    if (GameManager::isMusicOnOff()) {
        GameManager::setMusicOnOff(kStoredOff);
        showSprite(musicButton, changeSoundButtons, kMusicOffSprite, *this);
        if (Sound_Manager* sound = activeSoundManager()) sound->Game_PlaySound_Stop();
    } else {
        GameManager::setMusicOnOff(kStoredOn);
        showSprite(musicButton, changeSoundButtons, kMusicOnSprite, *this);
        // The drive's loop belongs to a level only.
        if (!isLoadingOrHomeScene(SceneLoader::activeSceneName()))
            if (Sound_Manager* sound = activeSoundManager()) sound->Game_PlaySound_Start();
    }
    // The call takes no argument and is made for both directions, after the new setting has been
    // stored.
    if (MusicPlayer::instance) MusicPlayer::instance->musicPlayerOnOff();
}

namespace {
// A switch holds 0 (on) or 1 (off); anything else counts as off, as the game reads it, and is
// reported once. The stored value is left for the player's next press to set right.
void checkSwitch(const IntKey& key) {
    const int stored = PrefStore::GetInt(key);
    if (stored != kStoredOn && stored != kStoredOff)
        log::errorOnce(std::string("GeneralFunctions: the saved \"") + std::string(key) + "\" is " + std::to_string(stored) +
                       ", neither 0 (on) nor 1 (off); it counts as off");
}
}  // namespace

void GeneralFunctions::onOffMusicSound() {
    checkSwitch(keys::SoundOnOff);
    checkSwitch(keys::MusicOnOff);
    // The pictures are set only when both buttons exist; the music player is brought in line in
    // either case.
    if (soundButton && musicButton) {
        showSprite(soundButton, changeSoundButtons, GameManager::isSoundOnOff() ? kSoundOnSprite : kSoundOffSprite, *this);
        showSprite(musicButton, changeSoundButtons, GameManager::isMusicOnOff() ? kMusicOnSprite : kMusicOffSprite, *this);
    }
    if (MusicPlayer::instance) MusicPlayer::instance->musicPlayerOnOff();
}

void GeneralFunctions::buttonSoundOnOff() {
    if (!GameManager::isSoundOnOff() || buttonClip.empty()) return;
    // The click sounds where the player's ears are: the menu camera at home, the cab in a level.
    Vec3 where(0, 0, 0);
    // Stays null at home, without a drive controller or without its sound source. The main
    // camera's position is then used, and if there is no camera either, the click plays at the
    // origin.
    const AudioSource* cab = nullptr;
    if (SceneLoader::activeSceneName() != "HomeScene" && GamePlayManager::instance)
        cab = GamePlayManager::instance->otherSoundEffect.get();
    if (cab)
        where = cab->transform().position();
    else if (const Camera* camera = Camera::main())
        where = camera->transform().position();
    AudioSource::PlayClipAtPoint(buttonClip, where);
}

// ---- menus: rating prompt after a drive ----

// The request waits until the payout has been on the screen a while and no full-screen ad is
// up: a player asked to rate before seeing what the drive paid is asked at the wrong moment.
Routine GeneralFunctions::Ratedialog() {
    co_await WaitSeconds(kPayoutSeenSeconds);
    co_await WaitUntil([] {
        const HouseAdNetwork* ads = Device::houseAds();
        return !ads || !ads->fullScreenAd();
    });
    if (!_ratedialog) co_return;
    if (PrefStore::GetInt(keys::backclick) < 0 || PrefStore::GetInt(keys::RATE_CLICK, 0) != 0) {
        PrefStore::SetInt(keys::backclick, PrefStore::GetInt(keys::backclick, 1) + 1);
        co_return;
    }
    PrefStore::SetInt(keys::backclick, 0);
    _ratedialog->SetActive(true);
    const int shown = PrefStore::GetInt(keys::CHK_RATE_OPEN_Counting) + 1;
    PrefStore::SetInt(keys::CHK_RATE_OPEN_Counting, shown);
    // The fourth showing is the last.
    if (shown > 3) PrefStore::SetInt(keys::RATE_CLICK, 1);
}

// ---- cameras ----

void GeneralFunctions::showDrivingView(int index) { DriveViews::show(*this, index); }

void GeneralFunctions::Camera_Tunnel_Enter() { DriveViews::enterTunnel(); }

void GeneralFunctions::Camera_Tunnel_Exit() { DriveViews::leaveTunnel(); }

}  // namespace tsim
