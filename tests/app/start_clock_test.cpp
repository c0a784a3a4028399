/*
 * Checks the reading of a start moment from text, and that a clock set to one keeps running with
 * the world's frames.
 */
#include <gtest/gtest.h>

#include "app/StartClock.h"
#include "platform/device/Device.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// The whole text must match: a missing time or a trailing space is refused, and 29 February passes
// in 2024 but not in 2023.
TEST(StartClock, ReadsALocalDateAndTime) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"2024-01-01 09:30", true}, {"2024-01-01T09:30:15", true}, {"2024-02-29 00:00", true},
        {"2023-02-29 00:00", false}, {"2024-13-01 00:00", false},   {"2024-01-01", false},
        {"2024-01-01 09:30 ", false}, {"yesterday", false},         {"", false},
        {"2024-01-01 25:00", false},
    };
    for (const Case& c : cases) EXPECT_EQ(parseLocalMoment(c.text).has_value(), c.ok) << c.text;
}

// 23:59:50 plus 12 seconds is 00:00:02 on Sunday; the second world continues from there, so 3 more
// seconds give 00:00:05.
TEST(StartClock, RunsOnWithTheFramesAndAcrossARelaunch) {
    ASSERT_TRUE(startClockAt("2024-01-06 23:59:50"));  // a Saturday
    {
        test::TestWorld world;
        EXPECT_STREQ(Device::clock().now().weekdayName(), "Saturday");
        world.runFor(12);
        EXPECT_STREQ(Device::clock().now().weekdayName(), "Sunday");
    }
    {
        test::TestWorld relaunched;
        relaunched.runFor(3);
        const DateTime now = Device::clock().now();
        EXPECT_EQ(now.hour(), 0);
        EXPECT_NEAR(now.second(), 5, 1);
    }
    EXPECT_FALSE(startClockAt("not a time"));
    Device::reset();
}

}  // namespace
}  // namespace tsim
