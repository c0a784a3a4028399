#include "audio/Sound_Manager.h"

#include <algorithm>
#include <climits>

#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Sound_Manager);

Ref<Sound_Manager> Sound_Manager::instance;

namespace {
constexpr float kDriveLoopVolume = 0.2f;  // under the engine and the horn
}

void Sound_Manager::describe(TypeInfo& t) {
    t.needed("BT_Sound", &Sound_Manager::BT_Sound);
    t.needed("BT_Sound_2", &Sound_Manager::BT_Sound_2);
    t.needed("BT_Buy_Sound", &Sound_Manager::BT_Buy_Sound);
    t.needed("Unlock_LVL_Sound", &Sound_Manager::Unlock_LVL_Sound);
    t.needed("Loading_Sound", &Sound_Manager::Loading_Sound);
    t.needed("Reward_Sound", &Sound_Manager::Reward_Sound);
    t.needed("Not_Enough_XP_Sound", &Sound_Manager::Not_Enough_XP_Sound);
    t.needed("LVL_Complete", &Sound_Manager::LVL_Complete);
    t.needed("Rain_Sound", &Sound_Manager::Rain_Sound);
    t.needed("Station_Sou", &Sound_Manager::Station_Sou);
    t.needed("SliderDrag_S", &Sound_Manager::SliderDrag_S);
    // `instance` is static: it belongs to the run, not to the scene.
    t.needed("Playarea_BG", &Sound_Manager::Playarea_BG);
    t.needed("LVL_Require_XP_Canvas", &Sound_Manager::LVL_Require_XP_Canvas);
    t.needed("Not_Enough_Can", &Sound_Manager::Not_Enough_Can);

    t.method("BT_CLICK_Sound", &Sound_Manager::BT_CLICK_Sound);
    t.method("Alert_Open_Sound", &Sound_Manager::Alert_Open_Sound);
    t.method("BT_BUY_CLICK_Sound", &Sound_Manager::BT_BUY_CLICK_Sound);
    t.method("BT_Unlock_LVL_Sound", &Sound_Manager::BT_Unlock_LVL_Sound);
    t.method("Loading_SC_Sound", &Sound_Manager::Loading_SC_Sound);
    t.method("Loading_SC_Sound_Stop", &Sound_Manager::Loading_SC_Sound_Stop);
    t.method("Rain_Sound_Start", &Sound_Manager::Rain_Sound_Start);
    t.method("Rain_Sound_Stop", &Sound_Manager::Rain_Sound_Stop);
    t.method("Station_Sound_Start", &Sound_Manager::Station_Sound_Start);
    t.method("Station_Sound_Stop", &Sound_Manager::Station_Sound_Stop);
    t.method("SliderDrag_Sound", &Sound_Manager::SliderDrag_Sound);
    t.method("BT_GetReward_Sound", &Sound_Manager::BT_GetReward_Sound);
    t.method("BT_XP_NOT_Sound", &Sound_Manager::BT_XP_NOT_Sound);
    t.method("LVL_Complete_Sound", &Sound_Manager::LVL_Complete_Sound);
    t.method("GameOver_Sound", &Sound_Manager::GameOver_Sound);
    t.method("Game_PlaySound_Start", &Sound_Manager::Game_PlaySound_Start);
    t.method("Game_PlaySound_Stop", &Sound_Manager::Game_PlaySound_Stop);
    t.method("BT_XP_Require_For_LVL_OPEN", &Sound_Manager::BT_XP_Require_For_LVL_OPEN);
    t.method("NOT_XP_DIALOG_OPEN", &Sound_Manager::NOT_XP_DIALOG_OPEN);
    t.method("BT_FreeXP", &Sound_Manager::BT_FreeXP);
    t.method("BT_XP_Require_Claim", &Sound_Manager::BT_XP_Require_Claim);
}

// The first copy to wake becomes the instance and survives scene loads. The check against this
// keeps that copy from removing itself should it wake again.
void Sound_Manager::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(&gameObject());
    } else if (instance.get() != this) {
        // Asleep at once, so nothing on the copy starts (its music, its dialogs) before it goes.
        gameObject().SetActive(false);
        Destroy(&gameObject());
    }
}

// ---- helpers ----

AudioSource* Sound_Manager::source(const Ref<AudioSource>& ref, const char* field) const {
    if (!ref) reportSceneError(*this, field, std::string(kNotSetText) + "; that sound is skipped");
    return ref.get();
}

void Sound_Manager::play(const Ref<AudioSource>& ref, const char* field) const {
    if (AudioSource* s = source(ref, field)) s->Play();
}

// The switch is tested first, so with sound off an unset source is not reported either.
void Sound_Manager::playIfSoundOn(const Ref<AudioSource>& ref, const char* field) const {
    if (GameManager::isSoundOnOff()) play(ref, field);
}

void Sound_Manager::stop(const Ref<AudioSource>& ref, const char* field) const {
    if (AudioSource* s = source(ref, field)) s->Stop();
}

void Sound_Manager::setDialog(const Ref<SceneObject>& dialog, const char* field, bool shown) const {
    if (!dialog) {
        reportSceneError(*this, field, std::string(kNotSetText) + "; the dialog cannot open");
        return;
    }
    dialog->SetActive(shown);
}

// ---- effects ----

void Sound_Manager::BT_CLICK_Sound() { playIfSoundOn(BT_Sound, "BT_Sound"); }
void Sound_Manager::Alert_Open_Sound() { playIfSoundOn(BT_Sound_2, "BT_Sound_2"); }
void Sound_Manager::BT_BUY_CLICK_Sound() { playIfSoundOn(BT_Buy_Sound, "BT_Buy_Sound"); }
void Sound_Manager::BT_Unlock_LVL_Sound() { playIfSoundOn(Unlock_LVL_Sound, "Unlock_LVL_Sound"); }
void Sound_Manager::Loading_SC_Sound() { playIfSoundOn(Loading_Sound, "Loading_Sound"); }

void Sound_Manager::Loading_SC_Sound_Stop() {
    if (GameManager::isSoundOnOff()) stop(Loading_Sound, "Loading_Sound");
}

void Sound_Manager::Rain_Sound_Start() { playIfSoundOn(Rain_Sound, "Rain_Sound"); }
// Stops whatever the switch says, unlike the start: the rain may have begun before the player
// turned sound off, and it would otherwise run on. The music player also calls this when a scene
// with music starts. The station sound follows the same rule.
void Sound_Manager::Rain_Sound_Stop() { stop(Rain_Sound, "Rain_Sound"); }
void Sound_Manager::Station_Sound_Start() { playIfSoundOn(Station_Sou, "Station_Sou"); }
void Sound_Manager::Station_Sound_Stop() { stop(Station_Sou, "Station_Sou"); }

void Sound_Manager::SliderDrag_Sound() {
    if (!GameManager::isSoundOnOff()) return;
    // Called on every change of a drag: one sound per drag, not one per frame.
    if (AudioSource* s = source(SliderDrag_S, "SliderDrag_S"); s && !s->isPlaying()) s->Play();
}

void Sound_Manager::BT_GetReward_Sound() { playIfSoundOn(Reward_Sound, "Reward_Sound"); }
void Sound_Manager::BT_XP_NOT_Sound() { playIfSoundOn(Not_Enough_XP_Sound, "Not_Enough_XP_Sound"); }
void Sound_Manager::LVL_Complete_Sound() { playIfSoundOn(LVL_Complete, "LVL_Complete"); }
void Sound_Manager::GameOver_Sound() {}

// Follows the music switch, not the sound switch, since this is the background loop of a drive.
// The volume is set on each start, so a level left on the source by anything else does not last.
void Sound_Manager::Game_PlaySound_Start() {
    if (!GameManager::isMusicOnOff()) return;
    if (AudioSource* s = source(Playarea_BG, "Playarea_BG")) {
        s->Play();
        s->setVolume(kDriveLoopVolume);
    }
}

// Does not ask for the music switch, so a loop started before music was turned off can still be
// stopped.
void Sound_Manager::Game_PlaySound_Stop() { stop(Playarea_BG, "Playarea_BG"); }

// ---- paid retry ----

void Sound_Manager::BT_XP_Require_For_LVL_OPEN() {
    BT_CLICK_Sound();
    // An exact match is enough: with a price of 300, a wallet of 300 opens the retry dialog and
    // 299 opens the other one. Nothing is paid yet; the price is read again when the player
    // claims.
    const bool affordable = PrefStore::GetInt(keys::TOTAL_XP) >= PrefStore::GetInt(keys::LAST_FUEL_VALUE);
    if (affordable) setDialog(LVL_Require_XP_Canvas, "LVL_Require_XP_Canvas", true);
    else setDialog(Not_Enough_Can, "Not_Enough_Can", true);
}

void Sound_Manager::NOT_XP_DIALOG_OPEN() {
    BT_CLICK_Sound();
    setDialog(Not_Enough_Can, "Not_Enough_Can", true);
}

// Grants nothing itself; it only closes the dialog that said the wallet was too small.
void Sound_Manager::BT_FreeXP() {
    BT_CLICK_Sound();
    setDialog(Not_Enough_Can, "Not_Enough_Can", false);
}

// Closes the dialog first, so it goes away whether or not the payment succeeds.
void Sound_Manager::BT_XP_Require_Claim() {
    BT_CLICK_Sound();
    setDialog(LVL_Require_XP_Canvas, "LVL_Require_XP_Canvas", false);
    // The price comes from the saved value, not from the dialog, so both steps of the retry use
    // the same source.
    const int fuel = PrefStore::GetInt(keys::LAST_FUEL_VALUE);
    // The price is booked as a negative amount, 300 becoming -300, and widened before the sign
    // changes so that no int value can overflow. The route flag is handed over in the same entry
    // instead of being set separately. If the ledger refuses, the method ends here and the level
    // is not reloaded.
    if (!Ledger::apply({LedgerKind::Retry, -static_cast<long long>(fuel), {{keys::ROUTE_COMP_OR_NOT_CHK, 1}}})) return;
    // The loading screen finds the level number unchanged and opens the same level again.
    SceneLoader::LoadScene("Loading");
}

}  // namespace tsim
