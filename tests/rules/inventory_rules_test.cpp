/*
 * Pins the money rules around a trip: what it costs and earns, how much the bank lends, what the
 * wallet lacks, which purchases are missing and what trains cost. Each rule is a pure calculation
 * checked against a table of worked results. The last test ties two tables together, the figures a
 * train starts with and the ceilings its upgrades lead to.
 */
#include <gtest/gtest.h>

#include "rules/Inventory.h"

namespace tsim::rules {
namespace {

TEST(InventoryRulesTest, TheTripIsPricedPerCoachAndKilometre) {
    struct Case {
        const char* name;
        int coaches;
        float km;
        int points;
        int fuel, passengers, revenue, ticketRate, earn;
    };
    // Fuel is coaches * km * 15, passengers are 60 per coach, and revenue is one and a half times
    // the fuel. For two coaches and 10 km that is 300, 120 and 450. The ticket rate is 450 / 120 =
    // 3.75, cut to 3, and is 0 without passengers, where there is nothing to divide by. Each point
    // then adds 200 to the earnings.
    const Case cases[] = {
        {"two coaches, 10 km", 2, 10, 0, 300, 120, 450, 3, 450},
        {"bonus points add 200 each", 2, 10, 3, 300, 120, 450, 3, 1050},
        {"train 4 on the last route", 6, 134, 11, 12060, 360, 18090, 50, 20290},
        {"no coaches: no passengers, no rate", 0, 30, 2, 0, 0, 0, 0, 400},
        {"no route length", 4, 0, 0, 0, 240, 0, 0, 0},
        {"an exact length: the fuel and the revenue are truncated", 2, 10.55f, 0, 316, 120, 474, 3, 474},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TripFigures f = tripFigures(c.coaches, c.km, c.points);
        EXPECT_EQ(f.fuelPrice, c.fuel);
        EXPECT_EQ(f.passengers, c.passengers);
        EXPECT_EQ(f.revenue, c.revenue);
        EXPECT_EQ(f.ticketRate, c.ticketRate);
        EXPECT_EQ(f.earnProfit, c.earn);
        EXPECT_EQ(f.coaches, c.coaches);
    }
}

TEST(InventoryRulesTest, TheBankLendsUpToItsLimitAndNoFurther) {
    struct Case {
        long long debt, amount;
        bool allowed;
    };
    // Debt and new loan together may reach 100000 exactly: 60000 + 40001 is one too many.
    // Borrowing nothing is allowed even at the limit.
    const Case cases[] = {{0, 100000, true}, {99999, 1, true}, {100000, 0, true}, {100000, 1, false}, {60000, 40001, false}, {0, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(loanWithinLimit(c.debt, c.amount), c.allowed) << c.debt << " + " << c.amount;
}

TEST(InventoryRulesTest, TheShortfallIsWhatTheWalletLacksAndNeverNegative) {
    EXPECT_EQ(shortfall(40000, 25000), 15000);
    EXPECT_EQ(shortfall(900, 900), 0);
    EXPECT_EQ(shortfall(900, 5000), 0);
    EXPECT_EQ(shortfall(75000, 0), 75000);
}

TEST(InventoryRulesTest, TheMissingItemsMessageListsWhatIsMissingJoinedBySlashes) {
    struct Case {
        Readiness r;
        const char* message;
    };
    // The flags are given by position: fuel, engine, repair, wash, then the previous route. If the
    // last one is false, its message replaces the list of items, even when those are missing too.
    const Case cases[] = {
        {{false, false, true, false, true}, "please buy Fuel/Engine/Wash before proceed"},
        {{true, true, true, false, true}, "please buy Wash before proceed"},
        {{true, false, false, true, true}, "please buy Engine/Repair before proceed"},
        {{true, true, false, false, true}, "please buy Repair/Wash before proceed"},
        {{false, true, true, true, true}, "please buy Fuel before proceed"},
        {{false, false, false, false, false}, "please complete the previous route."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(missingItemsMessage(c.r), c.message);
        EXPECT_FALSE(c.r.ready());
    }
    EXPECT_TRUE((Readiness{true, true, true, true, true}).ready());
}

TEST(InventoryRulesTest, TrainPricesAndTheTrainOfEachLevel) {
    const int prices[] = {0, 40000, 55000, 75000};
    // -7 is the price to keep for an unknown train. It matches no real price, so a known train
    // that fell back to it would fail.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(inventoryTrainPrice(n, -7), prices[n - 1]);
    for (int n : {0, 5, -1}) EXPECT_EQ(inventoryTrainPrice(n, 123), 123) << "another index keeps the last price";

    // Levels outside the range go to the nearest end, 0 or 11. Train 3 starts at level 6 because
    // each of the two trains before it has three levels.
    EXPECT_EQ(nearestLevel(99), 11);
    EXPECT_EQ(nearestLevel(-1), 0);
    EXPECT_EQ(firstLevelOf(3), 6);
}

TEST(InventoryRulesTest, EveryFirstRunCeilingIsReachedInSixWholeSteps) {
    for (int n = kFirstTrain; n <= kLastTrain; ++n) {
        const TrainFigures& f = firstRunTrain(n);
        const TrainCeilings& c = upgradeCeilings(n);
        EXPECT_GT(c.speed, f.speed) << n;
        // A gap divisible by six makes each upgrade step a whole number. Only speed must also be
        // strictly above its starting figure.
        EXPECT_EQ((c.speed - f.speed) % 6, 0) << n;
        EXPECT_EQ((c.brake - f.brake) % 6, 0) << n;
        EXPECT_EQ((c.control - f.control) % 6, 0) << n;
    }
}

}  // namespace
}  // namespace tsim::rules
