#include <gtest/gtest.h>

#include "economy/Daily_Reward.h"
#include "economy/Daily_Reward_FREE.h"
#include "economy/RewardsFixture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

class DailyRewardTest : public RewardsTest {
protected:
    DailyRewardTest() { PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000); }

    Daily_Reward_FREE* calendar() {
        auto* c = world->add<Daily_Reward_FREE>("DailyCalendar");
        // Names count from 1 but the lists from 0: day d uses index d - 1 in all three.
        for (int d = 1; d <= 7; ++d) {
            c->BT_Selected_Reward.push_back(world->create("Highlight" + std::to_string(d)));
            c->TICK_IMG.push_back(world->create("Tick" + std::to_string(d)));
            c->RWD_BOX_BG.push_back(world->create("Box" + std::to_string(d))->AddComponent<RawImage>());
        }
        c->CLIMB_BT = world->create("Claim");
        c->CLOSE_BT = world->create("Close");
        c->RWD_TXT = world->create("Nothing");
        c->Day_TXT = world->create("Day")->AddComponent<Text>();
        c->Reward_Value_TXT = world->create("Value")->AddComponent<Text>();
        return c;
    }
    Daily_Reward* dialog() {
        auto* d = world->add<Daily_Reward>("DailyDialog");
        // The canvas is a child, so hiding it leaves the dialog's own object active while the
        // payment is still due.
        d->DailyXP_Canvas = world->create("DailyXP_Canvas", &d->gameObject());
        d->XP_REWARD_TXT = world->create("XP")->AddComponent<Text>();
        return d;
    }
    // Noon on a day of January 2024 (the 1st is a Monday).
    void today(int dayOfJanuary) { clock->setLocal(2024, 1, dayOfJanuary, 12, 0, 0); }
    // Looks at the object's own flag, not at its parents; an unset reference counts as hidden.
    static bool shown(const Ref<SceneObject>& o) { return o && o->activeSelf(); }
    int ticksShown(const Daily_Reward_FREE& c) const {
        int n = 0;
        for (const auto& t : c.TICK_IMG) n += shown(t);
        return n;
    }
};

TEST_F(DailyRewardTest, AMondayClaimOffersNothingNextMondayAndDayTwoOnATuesday) {
    Daily_Reward_FREE* c = calendar();
    world->step(2);
    EXPECT_TRUE(shown(c->CLIMB_BT));
    EXPECT_TRUE(shown(c->BT_Selected_Reward[0]));
    EXPECT_EQ(c->Day_TXT->text, "DAY 1");
    EXPECT_EQ(c->Reward_Value_TXT->text, "500 FREE COIN");
    c->BT_RewardAccept();
    EXPECT_EQ(wallet(), 1500);
    EXPECT_EQ(PrefStore::GetString(keys::ACCEPT_DAY), "Monday");
    world->step();
    EXPECT_FALSE(shown(c->CLIMB_BT));
    EXPECT_TRUE(shown(c->CLOSE_BT));
    EXPECT_TRUE(shown(c->RWD_TXT));
    EXPECT_EQ(ticksShown(*c), 1);

    today(8);  // the next Monday
    world->step();
    // The last claim is remembered as a weekday name, so Monday the 8th looks the same as Monday
    // the 1st. The button stays hidden, and a direct call pays nothing either.
    EXPECT_FALSE(shown(c->CLIMB_BT));
    c->BT_RewardAccept();
    EXPECT_EQ(wallet(), 1500);

    today(16);  // a Tuesday, a week later: missed days neither reset nor advance the cycle
    world->step(2);
    EXPECT_TRUE(shown(c->CLIMB_BT));
    EXPECT_EQ(c->Day_TXT->text, "DAY 2");
    EXPECT_TRUE(shown(c->BT_Selected_Reward[1]));
    EXPECT_FALSE(shown(c->BT_Selected_Reward[0]));
    c->BT_RewardAccept();
    // Day 2 pays 1000, so 1500 becomes 2500.
    EXPECT_EQ(wallet(), 2500);
}

TEST_F(DailyRewardTest, TwoClaimsInOneFramePayOnce) {
    Daily_Reward_FREE* c = calendar();
    world->step();
    c->BT_RewardAccept();
    // No frame has run since the first claim, so the button cannot have been hidden yet. The claim
    // itself has to notice that today is taken, and the saved day moves to 2, not 3.
    c->BT_RewardAccept();
    EXPECT_EQ(wallet(), 1500);
    EXPECT_EQ(PrefStore::GetInt(keys::INC_VALUE), 2);
}

TEST_F(DailyRewardTest, AfterDaySevenTheCycleStartsAgainWithTheTicksCleared) {
    Daily_Reward_FREE* c = calendar();
    world->step();
    int expected = 1000;
    // The 1st to the 8th run from Monday to the next Monday. The claim before the last was on a
    // Sunday, so the second Monday is open again. Seven days pay 14000 and bring the wallet to
    // 15000; the eighth pays day 1's 500 once more and leaves a single tick.
    for (int day = 1; day <= 8; ++day) {
        today(day);
        world->step(2);
        c->BT_RewardAccept();
        expected += 500 * (day == 8 ? 1 : day);
        EXPECT_EQ(wallet(), expected) << day;
        world->step();
        EXPECT_EQ(ticksShown(*c), day == 8 ? 1 : day) << day;
    }
    today(9);
    world->step();
    EXPECT_EQ(PrefStore::GetInt(keys::INC_VALUE), 2);
    // The new cycle holds one claim, so the first box is opaque while the second, still unclaimed,
    // is at half.
    EXPECT_FLOAT_EQ(c->RWD_BOX_BG[0]->color.a, 1);
    EXPECT_FLOAT_EQ(c->RWD_BOX_BG[1]->color.a, 0.5f);
}

TEST_F(DailyRewardTest, TheDialogPaysOneSecondAfterTheClaimAndHides) {
    PrefStore::useMemory();  // a first run: no wallet yet
    Daily_Reward* d = dialog();
    world->step(2);
    EXPECT_TRUE(shown(d->DailyXP_Canvas));
    EXPECT_EQ(d->XP_REWARD_TXT->text, "+500");
    d->BT_RewardAccept();
    d->BT_RewardAccept();
    EXPECT_FALSE(shown(d->DailyXP_Canvas));
    world->runFor(0.9);
    EXPECT_EQ(wallet(), 1000);
    world->runFor(0.2);
    EXPECT_EQ(wallet(), 1500);  // an absent wallet counts as 1000 here
    EXPECT_EQ(d->XP_REWARD_TXT->text, "+500") << "the pop-up shows what the claim paid, not the next day's";
}

TEST_F(DailyRewardTest, AClaimCutOffByAQuitBeforeItsPaymentIsPaidOnceAtTheNextStart) {
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 2000);
    Daily_Reward* d = dialog();
    world->step(2);
    d->BT_RewardAccept();
    PrefStore::commit();
    PrefStore::reopen();  // killed before the second the payment waits for
    EXPECT_EQ(wallet(), 2000);
    EXPECT_TRUE(Daily_Reward::payOwedReward());
    EXPECT_EQ(wallet(), 2500);
    EXPECT_FALSE(Daily_Reward::payOwedReward());
    world->runFor(2);  // the claim's own payment finds nothing owed
    EXPECT_EQ(wallet(), 2500);
}

TEST_F(DailyRewardTest, AClaimInOneVariantIsSeenByTheOther) {
    Daily_Reward_FREE* c = calendar();
    Daily_Reward* d = dialog();
    world->step();
    d->BT_RewardAccept();
    // The dialog records its claim before it pays, so one frame is enough for the calendar to
    // withdraw its button although the coins are not in yet.
    world->step();
    EXPECT_FALSE(shown(c->CLIMB_BT));
    c->BT_RewardAccept();
    world->runFor(1.5);
    EXPECT_EQ(wallet(), 1500);
}

// The home scene shows the dialog while the inventory's calendar can take the same reward.
TEST_F(DailyRewardTest, AClaimInTheCalendarClosesTheDialogAndItsClaimPaysNothingMore) {
    Daily_Reward_FREE* c = calendar();
    Daily_Reward* d = dialog();
    world->step();
    ASSERT_TRUE(shown(d->DailyXP_Canvas));
    c->BT_RewardAccept();
    world->step();
    EXPECT_FALSE(shown(d->DailyXP_Canvas));
    d->BT_RewardAccept();
    // Runs past the dialog's one-second delay, so a late second payment would show in the wallet.
    world->runFor(1.5);
    EXPECT_EQ(wallet(), 1500);
    EXPECT_EQ(PrefStore::GetInt(keys::INC_VALUE), 2);
}

TEST_F(DailyRewardTest, ASavedDayOutsideTheCycleShowsNoHighlightAndDoesNotStopTheScreen) {
    PrefStore::SetInt(keys::FIRSTTIME_SET, 100);
    // Day 12 has no entry in the seven-item lists, so nothing is highlighted, and 40 ticks show as
    // the seven there are. The label still prints the saved number, and the next claim brings the
    // day back to 1.
    PrefStore::SetInt(keys::INC_VALUE, 12);
    PrefStore::SetInt(keys::TICK_VAL, 40);
    Daily_Reward_FREE* c = calendar();
    world->step(2);
    EXPECT_TRUE(world->errors.empty());
    for (const auto& h : c->BT_Selected_Reward) EXPECT_FALSE(shown(h));
    EXPECT_EQ(ticksShown(*c), 7);
    EXPECT_EQ(c->Day_TXT->text, "DAY 12");
    c->BT_RewardAccept();
    EXPECT_EQ(PrefStore::GetInt(keys::INC_VALUE), 1);
}

}  // namespace
}  // namespace tsim::test
