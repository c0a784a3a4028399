/*
 * Runs the completion popup. Each time it is enabled, the stars are set from
 * GameManager::accuracy. The double reward takes two calls: BT_Double_XP only plays the click, and
 * BT_Double_XP_Completed locks the button, credits the ledger and doubles GameManager::Lvl_XP.
 */
#include "frontend/Complete_Dialog.h"

#include <algorithm>
#include <climits>

#include "audio/Sound_Manager.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "scenery/Scalling.h"
#include "rules/Ledger.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Complete_Dialog);

void Complete_Dialog::describe(TypeInfo& t) {
    t.field("Fill_Star_Obj", &Complete_Dialog::Fill_Star_Obj);
    t.field("BT_DoubleXP", &Complete_Dialog::BT_DoubleXP);
    t.method("Star_Calculation", &Complete_Dialog::Star_Calculation);
    t.method("BT_Double_XP", &Complete_Dialog::BT_Double_XP);
    t.method("BT_Double_XP_Completed", &Complete_Dialog::BT_Double_XP_Completed);
}

void Complete_Dialog::OnEnable() { Star_Calculation(); }

void Complete_Dialog::Star_Calculation() {
    // A list with no first star leaves the popup without stars; once the first is set, the other
    // two are required as well.
    if (Fill_Star_Obj.empty() || !Fill_Star_Obj.front()) return;
    const int accuracy = GameManager::accuracy;
    Fill_Star_Obj.front()->SetActive(true);
    // An accuracy of 59 gives one star, 60 two and 80 three. Passing false also clears stars left
    // from an earlier showing.
    require(at(Fill_Star_Obj, 1, *this, "Fill_Star_Obj"), *this, "Fill_Star_Obj").SetActive(accuracy >= kSecondStarAccuracy);
    require(at(Fill_Star_Obj, 2, *this, "Fill_Star_Obj"), *this, "Fill_Star_Obj").SetActive(accuracy >= kThirdStarAccuracy);
}

void Complete_Dialog::BT_Double_XP() {
    if (SceneObject* sound = SceneObject::Find("SOUND"))
        if (auto* manager = sound->GetComponent<Sound_Manager>()) manager->BT_CLICK_Sound();
}

void Complete_Dialog::BT_Double_XP_Completed() {
    Button& button = require(BT_DoubleXP, *this, "BT_DoubleXP");
    // Taken once per drive: a second report of the same reward (an ad network that reports
    // twice, a second tap before the button greys) would pay the doubled amount again.
    if (!button.interactable) return;
    // Locked before the credit, because this flag is what the check above relies on.
    button.interactable = false;
    if (auto* pulse = button.gameObject().GetComponent<Scalling>()) pulse->setEnabled(false);
    // Credits the undoubled amount, so it must precede the doubling: with 500, the ledger receives
    // 500 and Lvl_XP becomes 1000.
    Ledger::apply({LedgerKind::DoubleReward, GameManager::Lvl_XP, {}});
    // Doubled in 64 bits, so 1500000000 ends at INT_MAX instead of overflowing.
    GameManager::Lvl_XP = static_cast<int>(std::clamp<long long>(2LL * GameManager::Lvl_XP, INT_MIN, INT_MAX));
}

}  // namespace tsim
