/*
 * Draws a calendar panel from saved values: each frame it asks the reward rules whether the
 * current weekday can still be claimed, then sets the highlight, buttons, ticks and labels from
 * the answer. A claim hands the coins, the next day, the weekday taken and the tick count to the
 * ledger in one call, and the following Update redraws the panel from the store, so no refresh
 * call is needed. Awake has to seed the day number before Update first reads it.
 */
#include "economy/Daily_Reward_FREE.h"

#include "audio/SoundObject.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/media/ParticleEffect.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/IfSet.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rules/Ledger.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Daily_Reward_FREE);

void Daily_Reward_FREE::describe(TypeInfo& t) {
    t.field("BT_Selected_Reward", &Daily_Reward_FREE::BT_Selected_Reward);
    t.field("TICK_IMG", &Daily_Reward_FREE::TICK_IMG);
    t.field("RWD_TXT", &Daily_Reward_FREE::RWD_TXT);
    t.field("CLIMB_BT", &Daily_Reward_FREE::CLIMB_BT);
    t.field("CLOSE_BT", &Daily_Reward_FREE::CLOSE_BT);
    t.field("RWD_BOX_BG", &Daily_Reward_FREE::RWD_BOX_BG);
    t.field("Coin_Particle", &Daily_Reward_FREE::Coin_Particle);
    t.field("Day_TXT", &Daily_Reward_FREE::Day_TXT);
    t.field("Reward_Value_TXT", &Daily_Reward_FREE::Reward_Value_TXT);
    t.field("Current_Day", &Daily_Reward_FREE::Current_Day);
    t.field("Accept_Day", &Daily_Reward_FREE::Accept_Day);
    t.field("Increse_Val", &Daily_Reward_FREE::Increse_Val);
    t.field("_xpRewardValue", &Daily_Reward_FREE::_xpRewardValue);
    t.method("BT_RewardAccept", &Daily_Reward_FREE::BT_RewardAccept);
}

namespace {

using ifset::show;

// An unset reference counts as not shown, so the early exits below are not taken for it and the
// full pass runs again.
bool shown(const Ref<SceneObject>& o) { return o && o->activeSelf(); }
}  // namespace

// The first-run seeding happens as the panel appears, so that a claim in its first frame
// cannot be undone by it.
void Daily_Reward_FREE::Awake() {
    // Days count from 1, so the cycle starts at 1. The non-zero mark keeps later visits from
    // setting a running cycle back to its first day.
    if (PrefStore::GetInt(keys::FIRSTTIME_SET, 0) == 0) {
        PrefStore::SetInt(keys::INC_VALUE, 1);
        PrefStore::SetInt(keys::FIRSTTIME_SET, 100);
    }
}

void Daily_Reward_FREE::Start() {
    Current_Day = Device::clock().now().weekdayName();
    Accept_Day = PrefStore::GetString(keys::ACCEPT_DAY, "");
}

void Daily_Reward_FREE::Update() {
    Current_Day = Device::clock().now().weekdayName();
    Accept_Day = PrefStore::GetString(keys::ACCEPT_DAY, "");
    Increse_Val = PrefStore::GetInt(keys::INC_VALUE);

    if (rules::dailyRewardAvailable(Current_Day, Accept_Day, Increse_Val)) {
        showHighlight(Increse_Val);
        if (Increse_Val == 1) {
            // Day 1 waiting to be claimed means a new cycle, so the ticks of the last one go. They
            // are hidden here because showTicks returns at once for 0 and would leave them
            // standing.
            PrefStore::SetInt(keys::TICK_VAL, 0);
            for (const auto& tick : TICK_IMG) show(tick, false);
        }
        show(CLOSE_BT, false);
        show(RWD_TXT, false);
        show(CLIMB_BT, true);
    } else {
        for (const auto& h : BT_Selected_Reward) show(h, false);
        show(CLOSE_BT, true);
        show(RWD_TXT, true);
        show(CLIMB_BT, false);
    }

    showTicks(PrefStore::GetInt(keys::TICK_VAL));

    if (Day_TXT) Day_TXT->text = "DAY " + NumberFormat::integer(Increse_Val);
    if (Reward_Value_TXT) Reward_Value_TXT->text = NumberFormat::integer(_xpRewardValue) + " FREE COIN";
    if (const auto reward = rules::dailyCalendarReward(Increse_Val)) _xpRewardValue = *reward;
}

// A saved day beyond the calendar (a hand-edited or future store) highlights and ticks only
// what the calendar has.
void Daily_Reward_FREE::showHighlight(int day) {
    // Day 3 lights index 2. A day of 0 wraps to a huge index that matches no entry, so every
    // highlight is hidden.
    const size_t index = static_cast<size_t>(day - 1);
    if (index < BT_Selected_Reward.size() && shown(BT_Selected_Reward[index])) return;
    for (size_t d = 0; d < BT_Selected_Reward.size(); ++d) show(BT_Selected_Reward[d], d == index);
}

void Daily_Reward_FREE::showTicks(int days) {
    if (days <= 0) return;
    // With 3 days taken, ticks 0 to 2 show and their boxes are opaque, while later boxes stay at
    // half alpha. The last tick stands for the whole row: once it is active, the loops are
    // skipped.
    const size_t last = static_cast<size_t>(days - 1);
    if (last < TICK_IMG.size() && shown(TICK_IMG[last])) return;
    for (size_t d = 0; d < TICK_IMG.size(); ++d) show(TICK_IMG[d], d <= last);
    for (size_t d = 0; d < RWD_BOX_BG.size(); ++d)
        if (RWD_BOX_BG[d]) RWD_BOX_BG[d]->color = Color{1, 1, 1, d <= last ? 1.0f : 0.5f};
}

void Daily_Reward_FREE::BT_RewardAccept() {
    // Pays once per weekday: a second press (two in one frame, too) finds the day taken.
    const std::string today = Device::clock().now().weekdayName();
    if (!rules::dailyRewardAvailable(today, PrefStore::GetString(keys::ACCEPT_DAY, ""), Increse_Val)) return;
    if (Sound_Manager* s = activeSoundManager()) s->BT_GetReward_Sound();
    if (const auto reward = rules::dailyCalendarReward(Increse_Val)) _xpRewardValue = *reward;
    if (Coin_Particle) Coin_Particle->Play();
    // On day 3 this pays 1500 coins, ticks 3 days and saves the day that nextDailyDay(3) gives.
    // The saved weekday is what makes the test above refuse another press.
    Ledger::apply({LedgerKind::Daily,
                   _xpRewardValue,
                   {{keys::INC_VALUE, rules::nextDailyDay(Increse_Val)}, {keys::ACCEPT_DAY, today}, {keys::TICK_VAL, Increse_Val}}});
}

}  // namespace tsim
