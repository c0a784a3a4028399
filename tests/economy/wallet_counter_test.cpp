// The wallet on screen counts up to a payout with "+N" beside it, and drops at once on a spend.
#include <gtest/gtest.h>

#include "economy/RewardsFixture.h"
#include "economy/WalletCounter.h"
#include "platform/ui/Text.h"
#include "rules/WalletCount.h"

namespace tsim::test {
namespace {

TEST(WalletCountTest, EverySumCountsInTheSameTimeAndNeverPastItsTarget) {
    const struct {
        long long shown, target, gain;
        float dt;
        long long expected;
    } cases[] = {
        {1000, 1500, 500, rules::kWalletCountSeconds / 2, 1250},  // half the time, half the sum
        {1000, 1500, 500, rules::kWalletCountSeconds * 3, 1500},  // a long frame lands on it
        {0, 100000, 100000, rules::kWalletCountSeconds / 4, 25000},
        {1499, 1500, 500, 0.001f, 1500},                          // at least a coin a frame
        {1000, 1000, 0, 0.016f, 1000},
        {1500, 1000, 0, 0.016f, 1000},                            // spent: shown gone at once
        {1000, 1500, 500, 0.0f, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::walletShownAfter(c.shown, c.target, c.gain, c.dt), c.expected)
            << c.shown << " toward " << c.target << " over " << c.dt << " s";
}

class WalletCounterTest : public RewardsTest {
protected:
    void SetUp() override {
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
        SceneObject* label = world->create("TotalCoin_TXT");
        text = label->AddComponent<Text>();
        plus = world->create("Plus", label)->AddComponent<Text>();
        counter = label->AddComponent<WalletCounter>();
        counter->plus = plus;
        world->step();
    }
    Text* text = nullptr;
    Text* plus = nullptr;
    WalletCounter* counter = nullptr;
};

TEST_F(WalletCounterTest, APayoutCountsUpWithItsSumRisingBeside) {
    EXPECT_EQ(text->text, "1000") << "what the wallet held is shown as it is";
    EXPECT_FALSE(plus->gameObject().activeSelf());
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1500);
    world->step();
    EXPECT_TRUE(plus->gameObject().activeSelf());
    EXPECT_EQ(plus->text, "+500");
    EXPECT_GT(counter->shown(), 1000);
    EXPECT_LT(counter->shown(), 1500);
    world->runFor(rules::kWalletCountSeconds + 0.1);
    EXPECT_EQ(text->text, "1500");
    world->runFor(counter->plusSeconds);
    EXPECT_FALSE(plus->gameObject().activeSelf()) << "the sum fades once counted in";
}

TEST_F(WalletCounterTest, ASpendIsShownAtOnceWithNoSum) {
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 400);
    world->step();
    EXPECT_EQ(text->text, "400");
    EXPECT_FALSE(plus->gameObject().activeSelf());
}

}  // namespace
}  // namespace tsim::test
