#include "economy/Daily_Reward.h"

#include "audio/SoundObject.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/media/Animation.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Daily_Reward);

namespace {
// Before the inventory ever seeded the wallet, the daily reward adds to a starting balance.
constexpr int kBalanceBeforeFirstRun = 1000;
}

void Daily_Reward::describe(TypeInfo& t) {
    t.field("Current_Day", &Daily_Reward::Current_Day);
    t.field("Accept_Day", &Daily_Reward::Accept_Day);
    t.field("Increse_Val", &Daily_Reward::Increse_Val);
    t.field("_xpRewardValue", &Daily_Reward::_xpRewardValue);
    t.field("XP_REWARD_TXT", &Daily_Reward::XP_REWARD_TXT);
    t.field("Get_REWARD_Anim_TXT", &Daily_Reward::Get_REWARD_Anim_TXT);
    t.field("Get_REWARD_Anim", &Daily_Reward::Get_REWARD_Anim);
    t.field("DailyXP_Canvas", &Daily_Reward::DailyXP_Canvas);
    t.field("FREE_XP_BTN", &Daily_Reward::FREE_XP_BTN);
    t.method("BT_RewardAccept", &Daily_Reward::BT_RewardAccept);
}

// The first-run seeding happens as the panel appears, so that a claim in its first frame
// cannot be undone by it.
void Daily_Reward::Awake() {
    if (PrefStore::GetInt(keys::FIRSTTIME_SET, 0) == 0) {
        PrefStore::SetInt(keys::INC_VALUE, 1);
        PrefStore::SetInt(keys::FIRSTTIME_SET, 100);
    }
}

void Daily_Reward::Start() {
    Current_Day = Device::clock().now().weekdayName();
    Accept_Day = PrefStore::GetString(keys::ACCEPT_DAY, "");
    if (DailyXP_Canvas) DailyXP_Canvas->SetActive(rules::dailyRewardAvailable(Current_Day, Accept_Day, Increse_Val));
    Increse_Val = PrefStore::GetInt(keys::INC_VALUE);
    if (const auto reward = rules::dailyDialogReward(Increse_Val)) _xpRewardValue = *reward;
}

void Daily_Reward::Update() {
    Current_Day = Device::clock().now().weekdayName();
    Accept_Day = PrefStore::GetString(keys::ACCEPT_DAY, "");
    Increse_Val = PrefStore::GetInt(keys::INC_VALUE);
    // A claim in the calendar takes the day's reward too; the dialog then has nothing to offer
    // and would only show a claim button that does nothing.
    if (DailyXP_Canvas && DailyXP_Canvas->activeSelf() && !rules::dailyRewardAvailable(Current_Day, Accept_Day, Increse_Val))
        DailyXP_Canvas->SetActive(false);
    // The reward stays what the dialog offered at start or what the claim paid, so the pop-up
    // after a claim shows the coins it brings, not the next day's.
    const std::string shown = "+" + NumberFormat::integer(_xpRewardValue);
    if (XP_REWARD_TXT) XP_REWARD_TXT->text = shown;
    if (Get_REWARD_Anim_TXT) Get_REWARD_Anim_TXT->text = shown;
}

void Daily_Reward::BT_RewardAccept() {
    // Pays once per weekday: a second press (two in one frame, too) finds the day taken.
    const std::string today = Device::clock().now().weekdayName();
    if (!rules::dailyRewardAvailable(today, PrefStore::GetString(keys::ACCEPT_DAY, ""), Increse_Val)) return;
    if (Sound_Manager* s = activeSoundManager()) s->BT_GetReward_Sound();
    if (const auto reward = rules::dailyDialogReward(Increse_Val)) _xpRewardValue = *reward;
    // The day is taken and its coins owed in one purchase, paid after the animation (or at the
    // next start, if the game is quit in between).
    claimedThisVisit_ = true;
    Ledger::apply({LedgerKind::Daily,
                   0,
                   {{keys::INC_VALUE, rules::nextDailyDay(Increse_Val)},
                    {keys::ACCEPT_DAY, today},
                    {keys::TICK_VAL, Increse_Val},
                    Ledger::owing(keys::DAILY_REWARD_OWED, _xpRewardValue)},
                   {},
                   kBalanceBeforeFirstRun});
    StartRoutine("payRoutine", payRoutine());
    if (Get_REWARD_Anim) Get_REWARD_Anim->Play();
    if (DailyXP_Canvas) DailyXP_Canvas->SetActive(false);
}

// Closing the screen ends the routine that pays after the animation: the coins come now.
void Daily_Reward::OnDisable() {
    if (claimedThisVisit_) payOwedReward();
    claimedThisVisit_ = false;
}

Routine Daily_Reward::payRoutine() {
    co_await WaitSeconds(1);
    payOwedReward();
}

bool Daily_Reward::payOwedReward() { return Ledger::payOwed(LedgerKind::Daily, keys::DAILY_REWARD_OWED, kBalanceBeforeFirstRun); }

}  // namespace tsim
