#include "frontend/Loading_Script.h"

#include "audio/SoundObject.h"
#include "driving/DriveOutcome.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rules/LoadingTip.h"
#include "scenery/AutoType.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Loading_Script);

namespace {
// Levels are numbered 0 to 11.
constexpr int kLevels = 12;
constexpr int kSignalFrames = 4;
}  // namespace

void Loading_Script::describe(TypeInfo& t) {
    t.field("Fill_Bar", &Loading_Script::Fill_Bar);
    t.field("Count_TXT", &Loading_Script::Count_TXT);
    t.field("Signal_Raw", &Loading_Script::Signal_Raw);
    t.field("Signal_Img", &Loading_Script::Signal_Img);
    t.field("Tips_TXT", &Loading_Script::Tips_TXT);
}

const std::vector<std::string>& Loading_Script::tips() {
    static const std::vector<std::string> all = {
        "blow horn at signal or direction and get 200 coins instant",
        "focus your eyes on speed limit and increase accuracy",
        "maintain your acuuracy above 90 and get more coins",
        "turn on wiper in rain and get 200 coins instant",
    };
    return all;
}

std::string Loading_Script::chooseNextScene() {
    // "next" leaves its key for the home scene, which opens the route screen with it.
    if (PrefStore::GetInt(keys::NEXT_LVL_CLICK) == 1) return "HomeScene";
    if (PrefStore::GetInt(keys::HOME_BTN_CLICK) == 1) {
        // Cleared on reading, so a later loading screen doesn't go home again; call this method
        // only once per load.
        PrefStore::SetInt(keys::HOME_BTN_CLICK, 0);
        return "HomeScene";
    }
    const int level = GameManager::levelNo;
    // A level number that names no level (negative ones included) goes home.
    if (level < 0 || level >= kLevels) return "HomeScene";
    const std::string scene = "level" + std::to_string(level);
    if (!Engine::current().scenes().hasScene(scene)) {
        // Better the menus than a loading screen that never ends.
        log::error("Loading: there is no scene \"" + scene + "\"; going to the home scene");
        return "HomeScene";
    }
    return scene;
}

void Loading_Script::Start() {
    Time::setTimeScale(1);
    sig_index = 0;
    startSignalAnimation();

    if (Sound_Manager* sound = activeSoundManager()) {
        sound->Rain_Sound_Stop();
        sound->Loading_SC_Sound();
        sound->Game_PlaySound_Stop();
    }

    const std::string& tip = tips()[static_cast<size_t>(Random::Range(0, static_cast<int>(tips().size())))];
    if (Tips_TXT) {
        Tips_TXT->text = tip;
        // Typing a long tip out would keep the next scene waiting after the count: it shows whole.
        if (AutoType* typing = Tips_TXT->gameObject().GetComponent<AutoType>();
            typing && !rules::typeTipOut(AutoType::framesToType(tip), static_cast<int>(kTipReadSeconds * kFramesPerSecond),
                                         static_cast<int>(kReleaseAt)))
            typing->setEnabled(false);
        // The tip's object waits hidden until its text is chosen, so a typing effect on it
        // types this tip and not the placeholder.
        Tips_TXT->gameObject().SetActive(true);
    }

    async = SceneLoader::LoadSceneAsync(chooseNextScene());

    resetDriveBeforeLevel();

    startCounter();
    async->allowSceneActivation = false;
}

void Loading_Script::Update() {
    if (Count_TXT) Count_TXT->text = NumberFormat::whole(counter) + " %";
    if (Fill_Bar) Fill_Bar->setFillAmount(counter / 100);
}

void Loading_Script::startCounter() { StartRoutine("LoadNewScene", LoadNewScene()); }

Routine Loading_Script::LoadNewScene() {
    co_await WaitSeconds(0.003);
    counter += 1;
    if (counter >= kReleaseAt) {
        StartRoutine("releaseAfterTip", releaseAfterTip());
        co_return;
    }
    startCounter();
}

// A tip that types itself out may still be typing when the count ends: the next scene waits
// until the whole tip has been shown for a moment, so every tip can be read. (One shown whole
// has been up for the whole count.)
Routine Loading_Script::releaseAfterTip() {
    const AutoType* typing = Tips_TXT ? Tips_TXT->gameObject().GetComponent<AutoType>() : nullptr;
    if (typing && typing->isActiveAndEnabled()) {
        while (typing->isActiveAndEnabled() && typing->typing()) co_await NextFrame();
        co_await WaitSeconds(kTipReadSeconds);
    }
    async->allowSceneActivation = true;
}

void Loading_Script::startSignalAnimation() { StartRoutine("signalAnimation_delay", signalAnimation_delay()); }

Routine Loading_Script::signalAnimation_delay() {
    co_await WaitSeconds(0.3);
    const std::string& frame = at(Signal_Img, sig_index, *this, "Signal_Img");
    if (Signal_Raw) Signal_Raw->texture = frame;
    // Counts 0, 1, 2, 3 and back to 0, so Signal_Img needs four entries.
    sig_index = sig_index + 1 < kSignalFrames ? sig_index + 1 : 0;
    startSignalAnimation();
}

void Loading_Script::resetDriveBeforeLevel() {
    GameManager::speed = 0;
    DriveOutcome::prepareNext();
    GameManager::isTrainStop = false;
}

}  // namespace tsim
