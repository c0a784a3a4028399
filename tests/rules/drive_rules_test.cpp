/*
 * Pins the arithmetic of driving and the tables behind it: braking, speed limits, throttle, train
 * figures and routes. The rules are called as plain functions with numbers in and numbers out, so
 * no world is needed. The cases sit on both sides of each threshold, and the table tests also ask
 * for indexes just outside the range, where trains fall back to the nearest one and routes give
 * null or an empty name.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/Brake.h"
#include "rules/RouteTable.h"
#include "rules/SpeedLimits.h"
#include "rules/Throttle.h"
#include "rules/TrainFigures.h"

namespace tsim::rules {
namespace {

TEST(BrakeRuleTest, EachStepTakesTheBrakeRatingAtSpeedThenTensThenTwosAndStopsWhenTheTrainStands) {
    struct Case {
        int speed, brake;
        bool braking;
        int after, slider;
    };
    // Above 20 a step takes off the brake rating, from 11 to 20 it takes 10, and from 2 to 10 it
    // takes 2. Below 2 there is no braking and the speed is left alone. The slider step is 20 for
    // the stronger ratings above speed 20 and otherwise 10 while braking.
    const Case cases[] = {
        {100, 5, true, 95, 10},  {100, 15, true, 85, 20}, {21, 10, true, 11, 20},
        {25, 40, true, 0, 20},   // a rating beyond the speed stops the train, never below zero
        {25, -5, true, 25, 10},  // a negative rating never speeds it up
        {20, 15, true, 10, 10},  {11, 15, true, 1, 10},   {10, 15, true, 8, 10},
        {2, 15, true, 0, 10},    {1, 15, false, 1, 0},    {0, 15, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " brake " + std::to_string(c.brake));
        const BrakeStep s = emergencyBrakeStep(c.speed, c.brake);
        EXPECT_EQ(s.braking, c.braking);
        EXPECT_EQ(s.speed, c.after);
        EXPECT_EQ(s.sliderStep, c.slider);
    }
}

TEST(SpeedLimitRuleTest, EachBrokenLimitCostsOnePointOfAccuracyNeverBelowZero) {
    struct Case {
        int accuracy, speed, max, min, after;
    };
    // Each broken limit is counted separately. At 60 in a section with maximum 50 and minimum 70
    // both are broken, so 2 drops to 0, and 1 also stops at 0 instead of reaching -1.
    const Case cases[] = {
        {100, 50, 50, 0, 100},  // on the limit is inside it
        {100, 51, 50, 0, 99},   {100, 19, 80, 20, 99}, {0, 90, 50, 0, 0},
        {2, 60, 50, 70, 0},     // a section whose minimum lies above its maximum breaks both
        {1, 60, 50, 70, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accuracyAfterLimitWatch(c.accuracy, c.speed, c.max, c.min), c.after)
            << c.accuracy << " at " << c.speed << " in " << c.min << ".." << c.max;
}

TEST(ThrottleRuleTest, TheSpeedStepsOneUnitTowardTheThrottleAndCoversHalfAMetrePerSpeedSecond) {
    EXPECT_EQ(speedStepToward(10, 40), 11);
    EXPECT_EQ(speedStepToward(40, 10), 39);
    EXPECT_EQ(speedStepToward(40, 40), 40);
    // One unit of speed takes 1/speed seconds, so at 8 a step lasts an eighth of a second.
    EXPECT_FLOAT_EQ(speedStepSeconds(8), 0.125f);
    // 2 seconds at speed 100, times one half, is 100 metres.
    EXPECT_FLOAT_EQ(metresCovered(2.0f, 100), 100.0f);
    EXPECT_FLOAT_EQ(metresCovered(1.0f, 0), 0.0f);
}

TEST(TrainFiguresTest, TheFourTrainsGrowFasterAndEachLevelHasItsTrain) {
    // Starts at the second train because each is compared with the one before it.
    for (int n = kFirstTrain + 1; n <= kLastTrain; ++n) {
        EXPECT_GT(firstRunTrain(n).speed, firstRunTrain(n - 1).speed) << n;
        EXPECT_GT(firstRunTrain(n).control, firstRunTrain(n - 1).control) << n;
        EXPECT_LE(firstRunTrain(n).coaches, kMaxCoaches) << n;
    }
    EXPECT_EQ(firstRunTrain(0).speed, firstRunTrain(1).speed) << "out of range reads as the nearest train";
    EXPECT_EQ(firstRunTrain(9).speed, firstRunTrain(4).speed);
    // Three levels in a row share a train. The array is sized by the level count, so an added
    // level would leave a zero here and fail the comparison.
    const int trains[kLevelCount] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int level = 0; level < kLevelCount; ++level) EXPECT_EQ(trainOfLevel(level), trains[level]) << level;
    EXPECT_FALSE(isTrainNumber(0));
    EXPECT_FALSE(isTrainNumber(5));
}

TEST(RouteTableTest, EveryLevelHasARowAndNothingBeyond) {
    for (int level = 0; level < kLevelCount; ++level) {
        const RouteDetails* r = routeDetails(level);
        // A null row must end the test here, since the next lines read through the pointer.
        ASSERT_NE(r, nullptr) << level;
        EXPECT_GT(r->stops, 0) << level;
        EXPECT_EQ(std::string(r->time).size(), 5u) << level;
    }
    EXPECT_EQ(routeDetails(-1), nullptr);
    // Levels count from zero, so the level count itself is the first index past the table.
    EXPECT_EQ(routeDetails(kLevelCount), nullptr);
}

TEST(RouteTableTest, ARouteIsNamedFromItsTwoEnds) {
    EXPECT_EQ(routeName(0), "Mumbai - Surat");
    EXPECT_EQ(routeName(11), "Nizamuddin - Chennai");
    EXPECT_EQ(routeName(kLevelCount), "");
}

}  // namespace
}  // namespace tsim::rules
