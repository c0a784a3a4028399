#include "frontend/ButtonActions.h"

#include "audio/SoundObject.h"
#include "driving/DriveOutcome.h"
#include "frontend/FirstTime_Tutorial.h"
#include "frontend/GeneralFunctions.h"
#include "movement/TurnRules.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

// The last level that "next" can advance from: level 11 is the last one.
constexpr int kLastLevelToAdvanceFrom = 10;

void playIfSoundOn(const Ref<AudioSource>& source) {
    if (GameManager::isSoundOnOff() && source) source->Play();
}

}  // namespace

// The rows are lambdas inside this member so that they may use the menu behaviour's private parts.
const std::vector<ButtonActions::Row>& ButtonActions::table() {
    static const std::vector<Row> rows = {
        {"playBtn", [](GeneralFunctions& g) { g.loadingSceneLoaded(); }},
        {"homeBtn",
         [](GeneralFunctions&) {
             Time::setTimeScale(1);
             // Left from the pause popup the sound would otherwise stay silenced in the menus.
             AudioListener::setVolume(1);
             PrefStore::SetInt(keys::HOME_BTN_CLICK, 1);
             SceneLoader::LoadScene("Loading");
         }},
        {"nextBtn",
         [](GeneralFunctions&) {
             DriveOutcome::prepareNext();
             const int level = GameManager::levelNo;
             if (level < GameManager::getLevelUnlocked() && level <= kLastLevelToAdvanceFrom) {
                 GameManager::levelNo = level + 1;
                 PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, GameManager::levelNo);
             }
             GameManager::isTrainStop = false;
             // The load happens after this frame, so the key written next is there for the loading screen.
             SceneLoader::LoadScene("Loading");
             PrefStore::SetInt(keys::NEXT_LVL_CLICK, 1);
         }},
        {"upgradeBtn",
         [](GeneralFunctions&) {
             SceneLoader::LoadScene("HomeScene");
             PrefStore::SetInt(keys::Upgrade_SCR_CLICK, 1);
         }},
        {"retryBtn",
         [](GeneralFunctions&) {
             if (Sound_Manager* sound = activeSoundManager()) sound->BT_XP_Require_For_LVL_OPEN();
         }},
        {"pauseBtn",
         [](GeneralFunctions& g) {
             Time::setTimeScale(0);
             AudioListener::setVolume(0);
             g.Interstitial_ADS_Show();
             g.setPopup(GeneralFunctions::kPausePopup, true);
         }},
        {"resumeBtn",
         [](GeneralFunctions& g) {
             // A hint that froze the game keeps it frozen until its own button is pressed.
             Time::setTimeScale(FirstTime_Tutorial::holdsTheGame() ? 0 : 1);
             AudioListener::setVolume(1);
             g.setPopup(GeneralFunctions::kPausePopup, false);
         }},
        {"exitBtn",
         [](GeneralFunctions& g) {
             g.isBackBtnPressed = true;
             g.setPopup(GeneralFunctions::kExitConfirmation, true);
         }},
        {"rateUsBtn", [](GeneralFunctions&) { Device::links().open(GameManager::gameURL); }},
        // Sharing has its own behaviour (RateUS_Share); this name is kept so old bindings stay harmless.
        {"shareBtn", [](GeneralFunctions&) {}},
        {"hornBtn", [](GeneralFunctions& g) { playIfSoundOn(g.hornSound); }},
        {"lightBtn",
         [](GeneralFunctions& g) {
             const bool turnOn = g.isLightOn;  // true while the light is off
             if (g.lightImg) g.lightImg->sprite = at(g.lightOnOff, turnOn ? 1 : 0, g, "lightOnOff");
             if (g.fogLight) g.fogLight->SetActive(turnOn);
             g.isLightOn = !turnOn;
         }},
        {"cameraBtn",
         [](GeneralFunctions& g) {
             ++g.cameraCounter;
             if (g.cameraCounter >= static_cast<int>(g.variousTrainCamera.size())) g.cameraCounter = 0;
             g.showDrivingView(g.cameraCounter);
         }},
        {"BreakClicked",
         [](GeneralFunctions& g) {
             playIfSoundOn(g.breakSound);
             g.startEmergencyBrake();
         }},
        {"BreakRelease", [](GeneralFunctions& g) { g.StopRoutine("waitForEmargencyBreak"); }},
        {"LBtn", [](GeneralFunctions&) { TurnRules::applyLeftTurn(gameState.turnWindows, /*save=*/true); }},
        {"RBtn", [](GeneralFunctions&) { TurnRules::applyRightTurn(gameState.turnWindows, /*save=*/true); }},
    };
    return rows;
}

ButtonActions::Action ButtonActions::find(std::string_view name) {
    for (const Row& row : table())
        if (row.name == name) return row.action;
    return nullptr;
}

}  // namespace tsim
