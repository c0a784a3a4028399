#include "driving/Wiper_On_Off.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
int& Wiper_On_Off::wiper_start = gameState.wiper_start;

TSIM_REGISTER(Wiper_On_Off);


void Wiper_On_Off::describe(TypeInfo& t) {
    t.needed("Wiper1", &Wiper_On_Off::Wiper1);
    t.needed("Wiper2", &Wiper_On_Off::Wiper2);
    t.field("wiper_Img", &Wiper_On_Off::wiper_Img);
    t.field("Bonus_Inc_Anim", &Wiper_On_Off::Bonus_Inc_Anim);
    t.method("BT_wiper", &Wiper_On_Off::BT_wiper);
    t.method("RainBonus", &Wiper_On_Off::RainBonus);
}

namespace {

void runBlade(const Ref<Animation>& blade, const Component& owner, const char* field, bool on) {
    Animation& a = require(blade, owner, field);
    if (on)
        a.Play();
    else
        a.Stop();
}

}  // namespace

// The switch lives in the shared game state and outlasts this object, so it is cleared here.
void Wiper_On_Off::Start() { wiper_start = 0; }

void Wiper_On_Off::BT_wiper() {
    const bool turnOn = wiper_start != 1;
    // The switch itself holds even in a scene that lacks a blade; that fault is reported.
    wiper_start = turnOn ? 1 : 0;
    runBlade(Wiper1, *this, "Wiper1", turnOn);
    runBlade(Wiper2, *this, "Wiper2", turnOn);
}

void Wiper_On_Off::Update() {
    const bool running = wiper_start != 0;
    // The bonus before the picture, so a button without its pictures still pays.
    if (running) RainBonus();

    Image* button = GetComponent<Image>();
    if (!button) throwSceneError(*this, "Image", "the wiper button has no image");
    // wiper_Img needs two entries, as index 1 is read while the wipers run.
    button->sprite = at(wiper_Img, running ? 1 : 0, *this, "wiper_Img");
}

void Wiper_On_Off::RainBonus() {
    if (PrefStore::GetInt(keys::WIPER_ON_BONUS) != 1) return;
    // Cleared before the 0.1 s payment delay; otherwise each frame within that delay would start
    // another payment.
    PrefStore::SetInt(keys::WIPER_ON_BONUS, 0);  // one payment per window
    StartRoutine("payWiperBonus", payWiperBonus());
    if (Bonus_Inc_Anim) {
        // The text is set before playing, and a pop-up without a label still plays.
        if (Text* label = Bonus_Inc_Anim->GetComponent<Text>()) label->text = kPopUpText;
        Bonus_Inc_Anim->Play();
    }
}

Routine Wiper_On_Off::payWiperBonus() {
    co_await WaitSeconds(kPayDelaySeconds);
    // Adds 200 to the level's wiper earnings, not to the wallet.
    GameManager::Lvl_Wiper_Earn += kBonusCoins;
}

}  // namespace tsim
