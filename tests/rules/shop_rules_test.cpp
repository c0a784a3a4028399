/*
 * Checks the shop's arithmetic: upgrade prices, the six-step climb of a value to its ceiling, the
 * repair of saved slots and unlock levels, and train prices. The functions work on plain numbers,
 * so a climb is tested by feeding upgradedValue its own last result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/Shop.h"

namespace tsim::rules {
namespace {

TEST(ShopRulesTest, EachStepCostsMoreThanTheOneBefore) {
    struct Case {
        Upgrade u;
        float slot;
        float price;
    };
    const Case cases[] = {
        {Upgrade::Speed, 0, 250},   {Upgrade::Speed, 5, 1325},   {Upgrade::Brake, 0, 230},
        {Upgrade::Brake, 3, 1091},  {Upgrade::Control, 0, 220}, {Upgrade::Control, 5, 1470},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(upgradePrice(c.u, c.slot), c.price) << c.slot;
}

TEST(ShopRulesTest, SixStepsSpreadTheWayToTheCeilingAndTheSixthLandsOnIt) {
    struct Case {
        const char* name;
        int value, ceiling;
        std::array<int, 6> after;
    };
    const Case cases[] = {
        {"speed 100 to 130", 100, 130, {105, 110, 115, 120, 125, 130}},
        {"uneven: 5 to 12", 5, 12, {6, 7, 8, 9, 10, 12}},
        {"an unwritten ceiling pulls toward 0", 100, 0, {84, 68, 51, 34, 17, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A step adds (ceiling - value) / (6 - s), cut toward zero. From 5 to 12 the first adds 7
        // / 6 = 1; at 10 the last adds 2 / 1 = 2. That final divisor of 1 makes up for what the
        // cuts lost.
        int value = c.value;
        for (int s = 0; s < 6; ++s) {
            EXPECT_TRUE(upgradeOpen(static_cast<float>(s)));
            value = upgradedValue(value, c.ceiling, static_cast<float>(s));
            EXPECT_EQ(value, c.after[static_cast<size_t>(s)]) << "step " << s + 1;
        }
        EXPECT_FALSE(upgradeOpen(6));
        // At slot 6 the divisor 6 - s would be 0, so the value has to come back untouched.
        EXPECT_EQ(upgradedValue(value, c.ceiling, 6), value) << "past the sixth step nothing moves";
    }
}

TEST(ShopRulesTest, TheGainShownIsTheNextStepsTruncatedShare) {
    EXPECT_EQ(upgradeGain(100, 130, 0), 5);
    EXPECT_EQ(upgradeGain(5, 12, 0), 1);
    EXPECT_EQ(upgradeGain(10, 12, 5), 2);
    EXPECT_EQ(upgradeGain(130, 130, 6), 0);
}

TEST(ShopRulesTest, SavedSlotsAreBroughtIntoZeroToSix) {
    EXPECT_EQ(soundSlot(-2), 0);
    EXPECT_EQ(soundSlot(9), 6);
    EXPECT_EQ(soundSlot(3), 3);
    EXPECT_EQ(soundSlot(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(ShopRulesTest, TheShopNeverClosesALevelAndOpensUpToNine) {
    const std::pair<int, int> cases[] = {{0, 9}, {5, 9}, {9, 9}, {10, 10}, {11, 11}, {99, 11}, {-3, 9}};
    // The level is held between 9 and 11, so 99 becomes 11 and -3 becomes 9.
    for (const auto& [before, after] : cases) EXPECT_EQ(unlockedAfterShopStart(before), after) << before;
}

TEST(ShopRulesTest, TheShopPricesEveryTrainAndKeepsTheLastPriceForAnUnknownOne) {
    // The second argument is the price handed back for an unknown train: 5 returns the 9, trains 1
    // to 4 ignore it.
    EXPECT_EQ(shopTrainPrice(1, 9), 0);
    EXPECT_EQ(shopTrainPrice(2, 9), 1500);
    EXPECT_EQ(shopTrainPrice(3, 9), 2200);
    EXPECT_EQ(shopTrainPrice(4, 9), 3000);
    EXPECT_EQ(shopTrainPrice(5, 9), 9);
}

}  // namespace
}  // namespace tsim::rules
