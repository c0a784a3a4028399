#include "driving/AccuracyPlus_HornBT.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(AccuracyPlus_HornBT);

void AccuracyPlus_HornBT::describe(TypeInfo& t) {
    t.needed("Accuracy_Inc_Anim", &AccuracyPlus_HornBT::Accuracy_Inc_Anim);
    t.method("HornPress_Acuuracy", &AccuracyPlus_HornBT::HornPress_Acuuracy);
}

void AccuracyPlus_HornBT::HornPress_Acuuracy() {
    if (PrefStore::GetInt(keys::CROSSING_HORN) != 1) return;
    // Closed before anything else, so a second press in the same window pays nothing.
    PrefStore::SetInt(keys::CROSSING_HORN, 0);

    const int train = PrefStore::GetInt(keys::SELECTED_TRAIN);
    if (train >= 1 && train <= 4) {
        const auto quest = keys::trainQuestHorn(train);
        PrefStore::SetInt(quest, PrefStore::GetInt(quest) + 1);
    }
    StartRoutine("payHornBonus", payHornBonus());

    // The pop-up last: a scene without one still pays, and the fault is reported.
    Animation& popUp = require(Accuracy_Inc_Anim, *this, "Accuracy_Inc_Anim");
    if (Text* label = popUp.GetComponent<Text>()) label->text = kPopUpText;
    popUp.Play();
}

Routine AccuracyPlus_HornBT::payHornBonus() {
    co_await WaitSeconds(kPayDelaySeconds);
    GameManager::Lvl_Horn_Earn += kBonusCoins;
}

}  // namespace tsim
