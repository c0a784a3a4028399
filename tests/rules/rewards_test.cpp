#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "rules/Rewards.h"
#include "rules/RouteTable.h"
#include "rules/Shop.h"
#include "rules/TrainFigures.h"

namespace tsim::rules {
namespace {

TEST(QuestList, HasSeventeenQuestsPerTrainInTheKindsOrder) {
    struct Case {
        int index, train;
        QuestKind kind;
    } cases[] = {
        {0, 1, QuestKind::Horn},      {2, 1, QuestKind::Horn},          {3, 1, QuestKind::DriveTime},
        {6, 1, QuestKind::RouteComplete}, {9, 1, QuestKind::DriveKm},   {10, 1, QuestKind::DriveKm},
        {11, 1, QuestKind::Accuracy}, {14, 1, QuestKind::Coach},        {16, 1, QuestKind::Coach},
        {17, 2, QuestKind::Horn},     {33, 2, QuestKind::Coach},        {34, 3, QuestKind::Horn},
        {51, 4, QuestKind::Horn},     {67, 4, QuestKind::Coach},
    };
    // The train is index / 17 + 1 and the kind follows from index % 17: index 33 gives train 2,
    // place 16, a coach quest. The functions and the quests() table have to agree, so both are
    // checked.
    for (const Case& c : cases) {
        EXPECT_EQ(questTrain(c.index), c.train) << c.index;
        EXPECT_EQ(questKind(c.index), c.kind) << c.index;
        EXPECT_EQ(quests()[c.index].train, c.train) << c.index;
        EXPECT_EQ(quests()[c.index].kind, c.kind) << c.index;
    }
}

// The new routes each train can ever count: the home screen opens levels up to the shop's on the
// first visit, then a completion opens the next level only once the completed levels reach the
// opened ones (up to level 11), and counts for the train that drove it.
std::array<int, kTrains> newRoutesEachTrainCanCount() {
    std::array<int, kTrains> routes{};
    int unlocked = unlockedAfterShopStart(0), completed = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        completed = std::max(completed, level);
        if (completed >= unlocked && unlocked <= 10) {
            ++unlocked;
            ++routes[static_cast<size_t>(trainOfLevel(level) - 1)];
        }
    }
    return routes;
}

TEST(QuestList, EachKindGetsHarderAndPaysMoreWithinATrainAndNoQuestIsOutOfReach) {
    const std::array<int, kTrains> newRoutes = newRoutesEachTrainCanCount();
    for (int i = 0; i < kQuestCount; ++i) {
        const Quest& q = quests()[i];
        EXPECT_FALSE(q.description.empty());
        if (i > 0 && q.train == quests()[i - 1].train && q.kind == quests()[i - 1].kind) {
            EXPECT_GE(q.target, quests()[i - 1].target) << i;
            EXPECT_GT(q.reward, quests()[i - 1].reward) << i;
        }
        // What the drives can give: the new routes above, eight coaches, 100 % accuracy.
        const float most = q.kind == QuestKind::RouteComplete ? static_cast<float>(newRoutes[static_cast<size_t>(q.train - 1)])
                           : q.kind == QuestKind::Coach      ? 8
                           : q.kind == QuestKind::Accuracy   ? 100
                                                             : 1e9f;
        EXPECT_LE(q.target, most) << i << ": " << q.description;
    }
}

TEST(RankLadder, EveryPaidRankIsReachedWithQuestsThatCanAllBeClaimed) {
    EXPECT_EQ(ranks()[kLastClaimableRank].target, static_cast<float>(kQuestCount)) << "the last paid rank takes every quest";
    for (int r = kLastClaimableRank + 1; r < kRankCount; ++r) {
        EXPECT_EQ(ranks()[r].coins, 0) << "rank " << r << " is never paid and must not promise coins";
        EXPECT_EQ(ranks()[r].spins, 0) << r;
    }
}

TEST(QuestProgress, DriveTimeIsCountedInMinutesAndTheLineShowsTheTargetOnceReached) {
    EXPECT_FLOAT_EQ(questProgress(QuestKind::DriveTime, 90), 1.5f);
    EXPECT_FLOAT_EQ(questProgress(QuestKind::Horn, 7), 7.0f);
    struct Case {
        float progress, target;
        const char* text;
        float fill;
    } cases[] = {
        {0, 5, "(0/5)", 0},       {2.5f, 5, "(3/5)", 0.5f}, {4.4f, 5, "(4/5)", 0.88f},
        {5, 5, "(5/5)", 1},       {12, 5, "(5/5)", 1},      {1.5f, 2.5f, "(2/2.5)", 0.6f},
        {3, 0, "(0/0)", 1},
    };
    // Progress is capped at the target and then rounded, halves going up, while the target keeps
    // its fraction: 2.5 of 5 reads (3/5) yet fills 0.5. A target of 0 counts as full, so nothing
    // is divided by zero.
    for (const Case& c : cases) {
        EXPECT_EQ(questProgressText(c.progress, c.target), c.text) << c.progress << "/" << c.target;
        EXPECT_FLOAT_EQ(questFill(c.progress, c.target), c.fill) << c.progress << "/" << c.target;
    }
}

TEST(RankLadder, ClimbsWithGrowingRewards) {
    for (int r = 1; r <= kLastClaimableRank; ++r) {
        EXPECT_GT(ranks()[r].target, ranks()[r - 1].target) << r;
        EXPECT_GE(ranks()[r].coins, ranks()[r - 1].coins) << r;
        EXPECT_GE(ranks()[r].spins, ranks()[r - 1].spins) << r;
    }
}

TEST(RankLadder, TheDialogOpensAtTheTargetWhileRanksAreLeft) {
    struct Case {
        int rank, claimed;
        float target;
        bool reached;
    } cases[] = {{0, 2, 3, false}, {0, 3, 3, true}, {0, 4, 3, true}, {8, 68, 68, true}, {9, 68, 68, false}};
    for (const Case& c : cases) EXPECT_EQ(rankReached(c.rank, c.claimed, c.target), c.reached) << c.rank << " " << c.claimed;
}

TEST(DailyRewards, GrowOverSevenDaysAndStartAgain) {
    struct Case {
        int day;
        std::optional<int> calendar, dialog;
        int next;
    } cases[] = {
        {1, 500, 500, 2},   {2, 1000, 750, 3}, {6, 3000, 1750, 7}, {7, 3500, 2000, 1},
        {0, std::nullopt, std::nullopt, 1},    {8, std::nullopt, std::nullopt, 1},
        {-3, std::nullopt, std::nullopt, -2},
    };
    // The calendar pays 500 times the day; the dialog pays 500 plus 250 for each day after the
    // first, so day 6 gives 3000 and 1750. Days outside 1 to 7 pay nothing. The next day is 1 from
    // day 7 on, otherwise day + 1, even below zero.
    for (const Case& c : cases) {
        EXPECT_EQ(dailyCalendarReward(c.day), c.calendar) << c.day;
        EXPECT_EQ(dailyDialogReward(c.day), c.dialog) << c.day;
        EXPECT_EQ(nextDailyDay(c.day), c.next) << c.day;
    }
}

TEST(DailyRewards, WaitWhenTheWeekdayNameChanged) {
    EXPECT_TRUE(dailyRewardAvailable("Monday", "", 1));
    EXPECT_FALSE(dailyRewardAvailable("Monday", "Monday", 2));
    EXPECT_TRUE(dailyRewardAvailable("Tuesday", "Monday", 2));
    // A new weekday is not enough: day 0 has no reward to give.
    EXPECT_FALSE(dailyRewardAvailable("Tuesday", "Monday", 0));
}

TEST(FreeCoinTimers, TimeAwayIsTakenOffAndTheResultStaysWithinTheTimersLength) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        float left;
        double away;
        float full, expected;
    } cases[] = {
        {100, 40, 300, 60},       {100, 40.9, 300, 60},    {100, 120, 300, 0},
        {100, 1e12, 1800, 0},     {100, -50, 300, 150},    {100, -1e9, 300, 300},
        {100, nan, 300, 100},     {5000, 0, 1800, 1800},   {-4, 1, 300, 0},
    };
    // Time away loses its fraction, so 100 - 40.9 gives 60. A clock set back adds time, 100 + 50 =
    // 150, but no further than the full length, and NaN counts as no time away.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(timerAfterAway(c.left, c.away, c.full), c.expected) << c.left << " after " << c.away;
}

TEST(FreeCoinTimers, TheLabelShowsMinutesAndSecondsWhileTimeIsLeft) {
    struct Case {
        float left;
        const char* text;
    } cases[] = {{1800, "30:00"}, {65, "01:05"}, {59.6f, "01:00"}, {0.4f, "00:00"}, {0, ""}, {-2, ""}};
    // Rounding to whole seconds comes before the split into minutes, so 59.6 reads 01:00 and not
    // 00:60. An empty label means the time is up, whereas 0.4 still reads 00:00.
    for (const Case& c : cases) EXPECT_EQ(timerLabel(c.left), c.text) << c.left;
}

TEST(FortuneWheel, EachSectorLandsOnItsAngleAndPaysItsPrize) {
    struct Case {
        float sector, final, landing;
        int prize;
    } cases[] = {
        {45, -1845, -45, 2000},   {90, -1890, -90, 1800},   {135, -1935, -135, 1400}, {180, -1980, -180, 1200},
        {225, -2025, -225, 1000}, {270, -2070, -270, 800},  {315, -2115, -315, 500},  {360, -2160, 0, 300},
    };
    std::set<int> prizes;
    // The final angle is five whole turns plus the sector, made negative: 45 gives -(1800 + 45) =
    // -1845, and the remainder by 360 is -45. Sector 360 lands on 0.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(wheelFinalAngle(c.sector), c.final) << c.sector;
        EXPECT_FLOAT_EQ(wheelLandingAngle(c.final), c.landing) << c.sector;
        EXPECT_EQ(wheelPrize(wheelLandingAngle(c.final)), c.prize) << c.sector;
        prizes.insert(c.prize);
    }
    EXPECT_EQ(prizes.size(), 8u);
    EXPECT_EQ(wheelPrize(-44.9f), 300);  // whole degrees only
    EXPECT_EQ(wheelPrize(-45.7f), 2000);
    // 300 is the prize at 0 and also the answer for an angle that meets no sector, such as -44 or
    // NaN.
    EXPECT_EQ(wheelPrize(std::nanf("")), 300);
}

TEST(FortuneWheel, TurnsWithASmoothStartAndStop) {
    EXPECT_FLOAT_EQ(wheelEase(0), 0);
    EXPECT_FLOAT_EQ(wheelEase(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(wheelEase(1), 1);
    EXPECT_FLOAT_EQ(wheelEase(2), 1);
    EXPECT_FLOAT_EQ(wheelEase(-1), 0);
    EXPECT_LT(wheelEase(0.1f), 0.1f);  // slow start
    EXPECT_GT(wheelEase(0.9f), 0.9f);  // slow stop
}

TEST(RewardedVideos, OnlyTheFourCodesGrantAnythingAndTheDoublingIsLeftToThePopup) {
    struct Case {
        float stored;
        VideoReward reward;
        int coins, spins;
        Cooldown cooldown;
    } cases[] = {
        {1, VideoReward::FreeCoins, 1000, 0, Cooldown::FreeCoin5Min},
        {2, VideoReward::FreeSpin, 0, 1, Cooldown::Spin30Min},
        {3, VideoReward::FreeCoinsAnyTime, 1000, 0, Cooldown::None},
        {0, VideoReward::None, 0, 0, Cooldown::None},
        {1.5f, VideoReward::None, 0, 0, Cooldown::None},
        {4, VideoReward::DoubleCoins, 0, 0, Cooldown::None},
        {5, VideoReward::None, 0, 0, Cooldown::None},
        {-1, VideoReward::None, 0, 0, Cooldown::None},
        {std::nanf(""), VideoReward::None, 0, 0, Cooldown::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(videoRewardOf(c.stored), c.reward) << c.stored;
        const VideoGrant g = videoGrant(videoRewardOf(c.stored));
        EXPECT_EQ(g.coins, c.coins) << c.stored;
        EXPECT_EQ(g.spins, c.spins) << c.stored;
        EXPECT_EQ(g.cooldown, c.cooldown) << c.stored;
    }
}

}  // namespace
}  // namespace tsim::rules
