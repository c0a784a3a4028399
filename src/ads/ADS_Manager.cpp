#include "ads/ADS_Manager.h"

#include <algorithm>
#include <climits>

#include "ads/AdNetworkController.h"
#include "economy/Counter.h"
#include "frontend/Complete_Dialog.h"
#include "platform/core/Engine.h"
#include "platform/core/FirstActive.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "rules/Coins.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(ADS_Manager);

Ref<ADS_Manager> ADS_Manager::instance;

namespace {

// The delays count real time: the pause button asks for an interstitial with the game's clock
// stopped, and the ad is meant for that pause, not for after it.
WaitUntil realSeconds(double seconds) {
    // Fixed when the routine reaches its wait. The 1e-9 slack keeps a clock that lands a rounding
    // error short of the due time from costing another frame.
    const double due = Time::unscaledTime() + seconds;
    return WaitUntil([due] { return Time::unscaledTime() >= due - 1e-9; });
}

// Null when the scene has no "SOUND" object or that object carries no Counter, so callers must
// test it.
Counter* soundCounter() {
    SceneObject* sound = SceneObject::Find("SOUND");
    return sound ? sound->GetComponent<Counter>() : nullptr;
}

}  // namespace

void ADS_Manager::describe(TypeInfo& t) {
    t.method("Show_Banner_ADS", &ADS_Manager::Show_Banner_ADS);
    t.method("HideBanner_ADS", &ADS_Manager::HideBanner_ADS);
    t.method("ShowInterstitial", &ADS_Manager::ShowInterstitial);
    t.method("ShowRewardBasedVideo", &ADS_Manager::ShowRewardBasedVideo);
    t.method("Give_Reward_Method_Call", &ADS_Manager::Give_Reward_Method_Call);
}

void ADS_Manager::Awake() {
    DontDestroyOnLoad(&gameObject());
    // The first manager stays the instance. A later copy removes its whole object, not just this
    // component.
    if (instance && instance.get() != this) {
        Destroy(&gameObject());
        return;
    }
    instance = this;
}

void ADS_Manager::Show_Banner_ADS() { StartRoutine("Show_Banner_ADS", bannerDelay()); }

Routine ADS_Manager::bannerDelay() {
    co_await realSeconds(kBannerDelay);
    // Tested after the wait because the controller may appear or go away during it.
    if (AdNetworkController::instance) {
        AdNetworkController::instance->Show_Banner_ADS();
        log::info("ADS_Manager: banner requested");
    } else {
        log::info("ADS_Manager: no ad controller, no banner");
    }
}

void ADS_Manager::HideBanner_ADS() {
    if (AdNetworkController::instance) AdNetworkController::instance->HideBanner_ADS();
}

void ADS_Manager::ShowInterstitial() { StartRoutine("ShowInterstitial", interstitialDelay()); }

Routine ADS_Manager::interstitialDelay() {
    co_await realSeconds(kInterstitialDelay);
    if (AdNetworkController::instance) AdNetworkController::instance->ShowInterstitial();
}

void ADS_Manager::ShowRewardBasedVideo() { StartRoutine("ShowRewardBasedVideo", rewardedDelay()); }

Routine ADS_Manager::rewardedDelay() {
    co_await realSeconds(kRewardedDelay);
    if (AdNetworkController::instance) AdNetworkController::instance->ShowRewardedVideo();
}

void ADS_Manager::Give_Reward_Method_Call() {
    const rules::VideoReward reward = rules::videoRewardOf(PrefStore::GetFloat(keys::WATCH_VIDEO_CALL));
    if (reward == rules::VideoReward::None) return;
    if (reward == rules::VideoReward::DoubleCoins) {
        // Without the popup (the player left it) the code stays, and the popup's own check
        // refuses a later call: nothing is paid for a drive no longer shown.
        if (Complete_Dialog* popup = firstActive<Complete_Dialog>()) popup->BT_Double_XP_Completed();
        return;
    }
    const rules::VideoGrant grant = rules::videoGrant(reward);
    // The code goes first, so that a second report of the same video finds nothing to grant.
    Purchase paid{LedgerKind::Video, grant.coins, {{keys::WATCH_VIDEO_CALL, 0.0f}}};
    if (grant.spins) paid.items.push_back({keys::TOTAL_SPIN, rules::clampToInt(1LL * PrefStore::GetInt(keys::TOTAL_SPIN) + grant.spins)});
    Ledger::apply(paid);
    Counter* timers = soundCounter();
    if (!timers) return;  // without "SOUND" the reward stands and no cool-down starts
    if (grant.cooldown == rules::Cooldown::FreeCoin5Min) timers->FreeCoin_Disable_5_Min();
    else if (grant.cooldown == rules::Cooldown::Spin30Min) timers->FreeCoin_Disable();
}

}  // namespace tsim
