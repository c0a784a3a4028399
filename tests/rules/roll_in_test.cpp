#include <gtest/gtest.h>

#include "rules/RollIn.h"

namespace tsim::rules {
namespace {

TEST(RollIn, TheWayLeftFallsFromTheWholeDistanceToNothingEverMoreSlowly) {
    struct Case {
        float distance, seconds, t, left;
    };
    for (const Case c : {Case{100, 10, -1, 100}, Case{100, 10, 0, 100}, Case{100, 10, 5, 25}, Case{100, 10, 9, 1},
                         Case{100, 10, 10, 0}, Case{100, 10, 30, 0}, Case{100, 0, 0, 0}, Case{100, -2, 1, 0}})
        EXPECT_FLOAT_EQ(rollInDistanceLeft(c.distance, c.seconds, c.t), c.left) << c.distance << " m in " << c.seconds << " s at " << c.t;
    // Each second covers less way than the one before: it brakes all the way to the stand.
    float before = rollInDistanceLeft(100, 10, 0) - rollInDistanceLeft(100, 10, 1);
    for (int t = 1; t < 10; ++t) {
        const float step = rollInDistanceLeft(100, 10, static_cast<float>(t)) - rollInDistanceLeft(100, 10, static_cast<float>(t + 1));
        EXPECT_LT(step, before) << "second " << t;
        before = step;
    }
}

}  // namespace
}  // namespace tsim::rules
