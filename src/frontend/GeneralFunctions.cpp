/*
 * Runs the menus of a scene and, in a level, turns the end of a drive into progress, money and
 * popups. Start takes over the hand-over flags left in the preferences, and Update watches the
 * back key, which goes through the same named button actions as a press on screen. A drive ends in
 * levelCompleted or gameOver; whichever comes first sets a flag that shuts out the other, then
 * writes its results to the preferences, the shared game state and the ledger. Delayed work such
 * as ads, the rating prompt and repeated braking runs in named routines.
 */
#include "frontend/GeneralFunctions.h"

#include "ads/ADS_Manager.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundObject.h"
#include "audio/Sound_Manager.h"
#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "frontend/ButtonActions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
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
#include "rules/Coins.h"
#include "rules/Ledger.h"
#include "rules/Payout.h"
#include "rules/RouteTable.h"
#include "rules/TrainFigures.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(GeneralFunctions);

// Start overwrites this, so the behaviour that started last is the one other code reaches.
Ref<GeneralFunctions> GeneralFunctions::instance;

void GeneralFunctions::describe(TypeInfo& t) {
    t.field("popupBG", &GeneralFunctions::popupBG);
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
    // The turn windows are static references into gameState, so they are registered as shared and
    // not as fields of one object.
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

namespace {

using rules::clampToInt;
using rules::truncateToInt;

// The train whose quest statistics a drive advances; none for a number outside 1 to 4.
bool selectedTrain(int& n) {
    // n is written even when the result is false, so a caller must test the result before building
    // a preference key from n.
    n = PrefStore::GetInt(keys::SELECTED_TRAIN);
    return rules::isTrainNumber(n);
}

void addToInt(std::string_view key, long long amount) {
    // The amount is long long, so the addition is done in that type and cannot overflow int before
    // clampToInt narrows the sum.
    PrefStore::SetInt(key, clampToInt(PrefStore::GetInt(key) + amount));
}

}  // namespace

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

// The first caller gets true, and every later one gets false whichever outcome it asks for. No
// method here resets the flag, so it lasts as long as this object, and both outcomes must ask
// before they write anything.
bool GeneralFunctions::settleOnce(const char* outcome) {
    if (outcomeSettled_) {
        log::info(std::string("the drive is already settled; ") + outcome + " pays nothing more");
        return false;
    }
    outcomeSettled_ = true;
    return true;
}

void GeneralFunctions::showPopup(int index) {
    require(at(popupBG, index, *this, "popupBG"), *this, "popupBG").SetActive(true);
}

void GeneralFunctions::scoreCalculation() {
    // The total is rebuilt from the single levels and not added to, so driving a level again
    // cannot count its stars twice.
    long long stars = 0;
    for (int level = 0; level < kStarredLevels; ++level) stars += GameManager::getStarCalculate(level);
    PrefStore::SetInt(keys::ALL_LVL_STAR, clampToInt(stars));
}

// The order matters in places: the drive is claimed first so that nothing is paid twice,
// LVL_COMPLETE is raised before the unlock test that reads it, and the payout is worked out before
// the delayed ad and rating prompt are started. Steps that need a train number are skipped when
// the stored one is not valid, while progress and payout go ahead without it.
void GeneralFunctions::levelCompleted() {
    if (!settleOnce("a completion")) return;
    scoreCalculation();
    GameManager::isGameOver = true;
    if (GamePlayManager::instance) GamePlayManager::instance->outcomeSettled(/*completed=*/true);
    // The popup is the player's view of the result; without it the figures are still written.
    gameObject().engine().guarded(*this, "levelCompleted", [this] { showPopup(kCompletionPopup); });
    if (SceneObject* sound = SceneObject::Find("SOUND"))
        if (auto* manager = sound->GetComponent<Sound_Manager>()) manager->LVL_Complete_Sound();

    // The stored level only rises: finishing level 3 after level 7 leaves 7.
    if (GameManager::levelNo >= PrefStore::GetInt(keys::LVL_COMPLETE)) PrefStore::SetInt(keys::LVL_COMPLETE, GameManager::levelNo);
    int train = 0;
    const bool trainKnown = selectedTrain(train);
    const int unlocked = GameManager::getLevelUnlocked();
    // A new level opens only when the highest completed one has caught up with the highest open
    // one. With 4 open, completing 3 changes nothing and completing 4 opens 5. At 10 the value
    // still moves on to 11, and there the second condition stops it.
    if (PrefStore::GetInt(keys::LVL_COMPLETE) >= unlocked && unlocked <= kHighestLevelToOpen) {
        GameManager::setLevelUnlocked(unlocked + 1);
        // Counted only when a level has just been opened, so driving a finished route again does
        // not advance this quest figure.
        if (trainKnown) addToInt(keys::trainQuestRouteComplete(train), 1);
    }
    if (trainKnown) {
        addToInt(keys::trainQuestTotalDriveKm(train), truncateToInt(Station_Distance_Count::TOTAL_Dist));
        // The distance above is added to a running total, but the coach figure is replaced by the
        // number of coaches the train has now.
        PrefStore::SetInt(keys::trainQuestTotalCoach(train), PrefStore::GetInt(keys::trainCoach(train)));
    }
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
    Business_Calculation();
    // The two routines wait independently: the ad is requested after one second and the rating
    // prompt is considered after two.
    StartRoutine("Int_ADS_Delay", Int_ADS_Delay());
    StartRoutine("Ratedialog", Ratedialog());
}

// Turns the fuel left, the accuracy and the horn and wiper earnings into money, and pays back
// borrowed money out of it. The game state keeps the full earning, while the ledger gets only what
// remains after the repayment: an earning of 500 with 200 repaid leaves Lvl_Total_Earning at 500
// and books 300.
void GeneralFunctions::Business_Calculation() {
    const int accuracy = GameManager::accuracy;
    const rules::Payout pay =
        rules::completionPayout(PrefStore::GetInt(keys::LAST_FUEL_VALUE), accuracy, GameManager::Lvl_Horn_Earn,
                                GameManager::Lvl_Wiper_Earn, PrefStore::GetInt(keys::Total_Borrow_Money));
    GameManager::Lvl_Acc_Earn = pay.accuracyEarn;
    GameManager::Lvl_Total_Earning = pay.totalEarning;
    // The cast makes the subtraction run in long long. The remaining loan goes into the same
    // ledger call as the amount, so the two belong to one entry and must not be split.
    Ledger::apply({LedgerKind::Payout, static_cast<long long>(pay.totalEarning) - pay.loanRepaid, {{keys::Total_Borrow_Money, pay.loanLeft}}});

    int train = 0;
    // Whatever the key is called, it holds the best accuracy so far: after 80, a drive with 95
    // stores 95, and a later one with 70 leaves it there.
    if (selectedTrain(train) && accuracy >= PrefStore::GetInt(keys::trainQuestMinAccuracy(train)))
        PrefStore::SetInt(keys::trainQuestMinAccuracy(train), accuracy);
}

// Unlike a completion, a failure leaves the completed and unlocked levels, the star total and the
// quest statistics as they are, and starts no rating prompt.
void GeneralFunctions::gameOver() {
    if (!settleOnce("a failure")) return;
    GameManager::isFirstRightTurn = false;
    GameManager::isFirstLeftTurn = false;
    GameManager::isGameOver = true;
    if (GamePlayManager::instance) GamePlayManager::instance->outcomeSettled(/*completed=*/false);
    gameObject().engine().guarded(*this, "gameOver", [this] { showPopup(kFailurePopup); });
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    // Only a failure resets this key; the ones before and after it are cleared by both outcomes.
    PrefStore::SetInt(keys::TRAIN_REPAIR, 0);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
    const rules::Payout pay = rules::failurePayout(PrefStore::GetInt(keys::LAST_FUEL_VALUE), GameManager::Lvl_Horn_Earn,
                                                   GameManager::Lvl_Wiper_Earn, PrefStore::GetInt(keys::Total_Borrow_Money));
    GameManager::Lvl_Acc_Earn = pay.accuracyEarn;
    GameManager::Lvl_Total_Earning = pay.totalEarning;
    // The list of extra keys is empty, so this entry books the whole earning and carries no change
    // to the borrowed amount.
    Ledger::apply({LedgerKind::Payout, pay.totalEarning, {}});
    StartRoutine("Int_ADS_Delay", Int_ADS_Delay());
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

// Besides setting up its own widgets, this brings shared state that outlives a scene back to a
// known point: the turn windows, the screen timeout, the chosen level and the listener volume.
void GeneralFunctions::Start() {
    instance = this;
    isBackBtnPressed = false;
    isLightOn = true;
    // Picture 0 is the one for the light being off, which matches isLightOn being true at this
    // point.
    if (lightImg) lightImg->sprite = at(lightOnOff, 0, *this, "lightOnOff");

    // The windows live in the game state and not in this object, so values from an earlier drive
    // would still be set here.
    isFirstRight = isSecondRight = isFirstLeft = isSecondLeft = isThirdLeft = isThirdRight = isFourthRight = false;

    // The game is watched, not touched, for long stretches of a drive.
    Device::screenSleep().setTimeout(ScreenSleep::kNeverSleep);

    onOffMusicSound();

    // The hand-over flags are the home scene's: a level left holding one (a quit between the
    // result popup and home) must not open its own popups for it, and leaves it for home.
    const bool menusScene = SceneLoader::activeSceneName() == "HomeScene";
    // The flag is cleared before the panels are switched, so a request is used up even if a panel
    // turns out to be missing. When both flags are set, only this one is handled, and the train
    // shop request stays stored for the next start of the home scene.
    if (menusScene && PrefStore::GetInt(keys::NEXT_LVL_CLICK) == 1) {
        PrefStore::SetInt(keys::NEXT_LVL_CLICK, 0);
        setPopup(kPanelMainMenu, false);
        setPopup(kPanelRouteSelection, true);
        // The route screen belongs to the economy screens, which build on this behaviour; its
        // animation is reached by name so that this file does not depend on them.
        if (SceneObject* routes = at(popupBG, kPanelRouteSelection, *this, "popupBG").get())
            if (Component* info = routes->GetComponent("Route_Select_Info"))
                if (const MethodInfo* unlock = info->typeInfo().findMethod("Unlock_Animation"))
                    unlock->call(*info, {});
    } else if (menusScene && PrefStore::GetInt(keys::Upgrade_SCR_CLICK) == 1) {
        PrefStore::SetInt(keys::Upgrade_SCR_CLICK, 0);
        setPopup(kPanelMainMenu, false);
        setPopup(kPanelTrainShop, true);
    }

    if (Sound_Manager* sound = activeSoundManager()) sound->Loading_SC_Sound_Stop();

    // The details of the level still held, then the level the menus last chose.
    nextLeveldetails();
    GameManager::levelNo = PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL);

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
    if (MusicPlayer::instance) MusicPlayer::instance->loadingSceneMusic();
    // Time may be standing still when this is reached, and both the scale and the speed are
    // global, so they are put back before the next scene instead of being carried into it.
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
void checkSwitch(const char* key) {
    // Only reads the value: 0 and 1 pass silently, while a stored 2, for example, is reported.
    const int stored = PrefStore::GetInt(key);
    if (stored != kStoredOn && stored != kStoredOff)
        log::errorOnce(std::string("GeneralFunctions: the saved \"") + key + "\" is " + std::to_string(stored) +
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

Routine GeneralFunctions::Ratedialog() {
    co_await WaitSeconds(2);
    if (!_ratedialog) co_return;
    // A negative count puts the prompt off, and each skipped completion raises it by one: from -2,
    // two completions are skipped and the third shows the popup. A RATE_CLICK other than 0 keeps
    // it closed whatever the count is.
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

void GeneralFunctions::showDrivingView(int index) {
    // Every camera is switched off first, so exactly one driving view is left enabled whichever
    // was on before. Unset entries are passed over, but the requested one has to exist.
    for (const Ref<Camera>& camera : variousTrainCamera)
        if (camera) camera->setEnabled(false);
    require(at(variousTrainCamera, index, *this, "variousTrainCamera"), *this, "variousTrainCamera").setEnabled(true);
}

namespace {
void setCameraButtonInteractable(bool on) {
    // The button is found by its object name. If it is absent or has no Button component, nothing
    // happens and the tunnel still changes the view.
    if (SceneObject* button = SceneObject::Find("CameraBtn"))
        if (auto* b = button->GetComponent<Button>()) b->interactable = on;
}
}  // namespace

void GeneralFunctions::Camera_Tunnel_Enter() {
    // cameraCounter is deliberately not touched, since the exit needs it: with view 1 chosen,
    // entering enables view 2 and leaving enables view 1 again.
    showDrivingView(kTunnelView);
    setCameraButtonInteractable(false);
}

void GeneralFunctions::Camera_Tunnel_Exit() {
    showDrivingView(cameraCounter);
    setCameraButtonInteractable(true);
}

}  // namespace tsim
