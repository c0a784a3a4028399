#include "frontend/Complete_Dialog.h"

#include <algorithm>
#include <climits>

#include "ads/ADS_Manager.h"
#include "audio/Sound_Manager.h"
#include "platform/core/FirstActive.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "scenery/Scalling.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "rules/Stars.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Complete_Dialog);

void Complete_Dialog::describe(TypeInfo& t) {
    t.needed("Fill_Star_Obj", &Complete_Dialog::Fill_Star_Obj);
    t.needed("BT_DoubleXP", &Complete_Dialog::BT_DoubleXP);
    t.method("Star_Calculation", &Complete_Dialog::Star_Calculation);
    t.method("BT_Double_XP", &Complete_Dialog::BT_Double_XP);
    t.method("BT_Double_XP_Completed", &Complete_Dialog::BT_Double_XP_Completed);
}

void Complete_Dialog::OnEnable() { Star_Calculation(); }

void Complete_Dialog::Star_Calculation() {
    if (Fill_Star_Obj.empty() || !Fill_Star_Obj.front()) return;
    const int accuracy = GameManager::accuracy;
    Fill_Star_Obj.front()->SetActive(true);
    require(at(Fill_Star_Obj, 1, *this, "Fill_Star_Obj"), *this, "Fill_Star_Obj").SetActive(rules::starsForAccuracy(accuracy) >= 2);
    require(at(Fill_Star_Obj, 2, *this, "Fill_Star_Obj"), *this, "Fill_Star_Obj").SetActive(rules::starsForAccuracy(accuracy) >= 3);
}

void Complete_Dialog::BT_Double_XP() {
    if (SceneObject* sound = SceneObject::Find("SOUND"))
        if (auto* manager = sound->GetComponent<Sound_Manager>()) manager->BT_CLICK_Sound();
    // The doubling is the reward of a video the player chose to watch; it pays when the video
    // reports its reward (BT_Double_XP_Completed), once per drive.
    if (BT_DoubleXP && !BT_DoubleXP->interactable) return;
    PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, static_cast<float>(rules::VideoReward::DoubleCoins));
    if (ADS_Manager* ads = firstActive<ADS_Manager>()) ads->ShowRewardBasedVideo();
}

void Complete_Dialog::BT_Double_XP_Completed() {
    Button& button = require(BT_DoubleXP, *this, "BT_DoubleXP");
    // Taken once per drive: a second report of the same reward (an ad network that reports
    // twice, a second tap before the button greys) would pay the doubled amount again.
    if (!button.interactable) return;
    // The drive's coins once more (its experience points, which nothing raises, would pay 0),
    // with the video's code spent in the same purchase: only a watched video pays.
    const float doubling = static_cast<float>(rules::VideoReward::DoubleCoins);
    const int coins = std::max(GameManager::Lvl_Total_Earning, 0);
    if (!Ledger::apply({LedgerKind::DoubleReward, coins, {{keys::WATCH_VIDEO_CALL, 0.0f}}, {{keys::WATCH_VIDEO_CALL, doubling}}})) return;
    button.interactable = false;
    if (auto* pulse = button.gameObject().GetComponent<Scalling>()) pulse->setEnabled(false);
    GameManager::Lvl_XP = static_cast<int>(std::clamp<long long>(2LL * GameManager::Lvl_XP, INT_MIN, INT_MAX));
}

}  // namespace tsim
