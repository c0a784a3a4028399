#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/device/DateTime.h"
#include "platform/device/ManualClock.h"
#include "platform/device/SystemClock.h"

namespace tsim {
namespace {

constexpr int64_t kSecond = DateTime::kTicksPerSecond;
// 86'400 seconds of 10'000'000 ticks make 864'000'000'000, beyond 32 bits, so the constants are
// 64-bit throughout.
constexpr int64_t kDay = 86'400 * kSecond;

// Days from 0001-01-01 to 1 January of `year`, counted the long way round.
int64_t daysBeforeYear(int year) {
    int64_t days = 0;
    // The Gregorian rule: 1900 counts 365 days, being divisible by 100 but not by 400, while 2000
    // counts 366. Year 1 itself yields 0, as the loop does not run.
    for (int y = 1; y < year; ++y) days += ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0) ? 366 : 365;
    return days;
}

TEST(DateTimeTest, KnownInstantHasTheTickCountWorkedOutByHand) {
    // 2024-03-15 13:45:30 UTC. 2024 is a leap year: Jan 31 + Feb 29 + 14 days of March = 74 days.
    const int64_t days = daysBeforeYear(2024) + 31 + 29 + 14;
    const int64_t ticks = days * kDay + (13 * 3600 + 45 * 60 + 30) * kSecond;
    EXPECT_EQ(ticks, 638'461'071'300'000'000);  // 2024-01-01 is 638'396'640'000'000'000, plus 74 days and 49'530 s

    const auto t = DateTime::fromLocal(2024, 3, 15, 13, 45, 30, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->utcTicks(), ticks);
    // The text form sets the top bit as a mark for local time. Combining is done unsigned, because
    // shifting into the sign bit is best kept out of signed arithmetic.
    EXPECT_EQ(t->serialised(), static_cast<int64_t>(static_cast<uint64_t>(ticks) | (uint64_t{1} << 63)));
    // With the top bit set the signed value is the ticks less 2^63: 638'461'071'300'000'000 -
    // 9'223'372'036'854'775'808.
    EXPECT_EQ(t->serialisedText(), "-8584910965554775808");
    EXPECT_STREQ(t->weekdayName(), "Friday");
}

TEST(DateTimeTest, EpochAndCalendarEndsHaveTheirTicks) {
    EXPECT_EQ(daysBeforeYear(1970) * kDay, DateTime::kUnixEpochTicks);
    // The last valid tick is the one just before year 10000 begins.
    EXPECT_EQ(daysBeforeYear(10000) * kDay - 1, DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::fromLocal(1, 1, 1, 0, 0, 0, 0)->utcTicks(), 0);
    // The fields go down to whole seconds, so 23:59:59 is the start of the last second and lies
    // 9'999'999 ticks before the end.
    EXPECT_EQ(DateTime::fromLocal(9999, 12, 31, 23, 59, 59, 0)->utcTicks(), DateTime::kMaxTicks - (kSecond - 1));
}

TEST(DateTimeTest, LocalFieldsFollowTheOffset) {
    // 23:30 UTC on a Saturday is already Sunday in a zone two hours ahead.
    const auto utc = DateTime::fromLocal(2023, 12, 30, 23, 30, 0, 0);
    ASSERT_TRUE(utc);
    // Same ticks, other offset: 23:30 plus two hours is 01:30 on the 31st, so day and weekday
    // change while the moment does not.
    const DateTime ahead(utc->utcTicks(), 2 * 3600);
    EXPECT_STREQ(utc->weekdayName(), "Saturday");
    EXPECT_STREQ(ahead.weekdayName(), "Sunday");
    EXPECT_EQ(ahead.year(), 2023);
    EXPECT_EQ(ahead.month(), 12);
    EXPECT_EQ(ahead.day(), 31);
    EXPECT_EQ(ahead.hour(), 1);
    EXPECT_EQ(ahead.minute(), 30);
    const DateTime behind(utc->utcTicks() + 2 * 3600 * kSecond, -5 * 3600);  // 01:30 UTC Sunday, 20:30 Saturday
    EXPECT_STREQ(behind.weekdayName(), "Saturday");
    EXPECT_EQ(behind.hour(), 20);
}

TEST(DateTimeTest, EveryWeekdayHasItsEnglishName) {
    // 2024-01-07 was a Sunday.
    const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i) {
        const auto t = DateTime::fromLocal(2024, 1, 7 + i, 12, 0, 0, 0);
        ASSERT_TRUE(t);
        // Days are numbered from Sunday as 0, which is also how the names are indexed.
        EXPECT_EQ(t->dayOfWeek(), i);
        EXPECT_STREQ(t->weekdayName(), names[i]);
    }
    // Tick 0 falls on a Monday, so a weekday taken from the day count has to be shifted by one to
    // make Sunday 0.
    EXPECT_STREQ(DateTime::fromLocal(1, 1, 1, 0, 0, 0, 0)->weekdayName(), "Monday");
    EXPECT_STREQ(DateTime::fromLocal(2000, 2, 29, 0, 0, 0, 0)->weekdayName(), "Tuesday");
}

TEST(DateTimeTest, ImpossibleCalendarFieldsAreRejected) {
    struct Case {
        int y, mo, d, h, mi, s, offset;
    };
    // Nearly every row breaks one field and keeps the others valid. In the row for year 1 the
    // fields are fine, but one hour ahead of UTC puts the moment an hour before tick 0. The last
    // row has an offset that is too large.
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0, 0},    {1900, 2, 29, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0, 0},     {2024, 4, 31, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0},    {2024, 1, 1, 0, 0, 60, 0},  {0, 1, 1, 0, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0, 0},    {1, 1, 1, 0, 0, 0, 3600},   // before the first moment in UTC
        {2024, 1, 1, 0, 0, 0, 19 * 3600},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(DateTime::fromLocal(c.y, c.mo, c.d, c.h, c.mi, c.s, c.offset))
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << " offset " << c.offset;
    // The counterparts of the rejected dates: 29 February exists in 2024 and, through the 400-year
    // rule, in 2000.
    EXPECT_TRUE(DateTime::fromLocal(2024, 2, 29, 0, 0, 0, 0));
    EXPECT_TRUE(DateTime::fromLocal(2000, 2, 29, 0, 0, 0, 0));
}

TEST(DateTimeTest, SerialisedTextRoundTripsToTheSameMoment) {
    ManualClock clock;
    clock.setTimeZoneOffset(5 * 3600 + 1800);
    // Covers both ends of the range and a value with a fraction of a second, which would be lost
    // if the text went through whole seconds.
    for (const int64_t ticks : {int64_t{0}, int64_t{1}, DateTime::kUnixEpochTicks, int64_t{638'461'227'312'345'678},
                                DateTime::kMaxTicks}) {
        const DateTime t(ticks, clock.now().offsetSeconds());
        const std::string text = t.serialisedText();
        // The mark is the sign bit, so even tick 0 is written as a negative number.
        EXPECT_EQ(text.front(), '-') << ticks;
        const auto back = clock.fromSerialised(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->utcTicks(), ticks);
        // Parsing yields ticks alone, so the offset of the result is supplied by the clock that
        // reads the text.
        EXPECT_EQ(back->offsetSeconds(), 5 * 3600 + 1800);
    }
}

TEST(DateTimeTest, TextsThatAreNotAStampAreRejectedWithoutThrowing) {
    const DateTime valid(DateTime::kUnixEpochTicks, 0);
    const std::string good = valid.serialisedText();
    // Spaces in front, a plus sign and trailing characters are what common number parsers let
    // pass; here the whole text has to match. substr(1) takes off the minus sign, so only the sign
    // is wrong in that case.
    const std::string cases[] = {
        "",
        "garbage",
        " " + good,
        good + " ",
        good + "x",
        "+" + good.substr(1),
        "--8584910965554775808",
        "0x8000000000000000",
        "-99999999999999999999",          // beyond 64 bits
        "18446744073709551615",           // beyond a signed 64-bit value
        "638461227300000000",             // ticks without the local mark
        "4611686018427387904",            // the UTC mark
        "-4611686018427387904",           // both top bits set
        "-9223372036854775808",           // the local mark alone is year 1 and valid; see below
    };
    // Stops before the last entry, which is the one text in the list that is valid.
    for (size_t i = 0; i + 1 < std::size(cases); ++i)
        EXPECT_FALSE(DateTime::parseSerialisedTicks(cases[i])) << "\"" << cases[i] << "\"";
    // An empty optional does not equal 0, so this also shows that a result of zero ticks is not
    // taken for a failure.
    EXPECT_EQ(DateTime::parseSerialisedTicks(cases[std::size(cases) - 1]), 0);

    // Ticks past 9999-12-31 in the low bits.
    const int64_t beyond = static_cast<int64_t>(static_cast<uint64_t>(DateTime::kMaxTicks + 1) | (uint64_t{1} << 63));
    // The mark is right but the remaining bits lie one past the last tick, so the range has to be
    // checked after the mark is removed.
    EXPECT_FALSE(DateTime::parseSerialisedTicks(std::to_string(beyond)));
    ManualClock clock;
    EXPECT_FALSE(clock.fromSerialised("not a date"));
}

TEST(DateTimeTest, SecondsBetweenCountRealTimeAcrossAnOffsetChange) {
    const auto start = DateTime::fromLocal(2024, 3, 31, 0, 30, 0, 3600);  // before a clock change
    ASSERT_TRUE(start);
    // 90 minutes later, the local clock is two hours ahead of UTC instead of one.
    const DateTime later(start->utcTicks() + 90 * 60 * kSecond, 7200);
    // The start is 23:30 UTC; 90 minutes on it is 01:00 UTC, shown as 03:00.
    EXPECT_EQ(later.hour(), 3);
    // Subtracting the local times would give 02:30 hours, or 9000 seconds. The ticks give the 90
    // minutes that really passed.
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(*start, later), 5400.0);
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(later, *start), -5400.0);
}

TEST(ManualClockTest, AdvancesAndChangesZoneWithoutMovingTheMoment) {
    ManualClock clock;
    ASSERT_TRUE(clock.setLocal(2024, 5, 6, 23, 59, 50));  // a Monday
    const DateTime before = clock.now();
    clock.advance(15);
    // Ten seconds reach midnight, and the other five fall on the next day.
    EXPECT_STREQ(clock.now().weekdayName(), "Tuesday");
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(before, clock.now()), 15.0);
    clock.setTimeZoneOffset(-3 * 3600);
    // The new offset moves the local time back across midnight; the seconds since before stay at
    // 15.
    EXPECT_STREQ(clock.now().weekdayName(), "Monday");
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(before, clock.now()), 15.0);
    EXPECT_FALSE(clock.setLocal(2024, 2, 30, 0, 0, 0));
    // The rejected date must leave the clock where it was, not half set.
    EXPECT_DOUBLE_EQ(DateTime::secondsBetween(before, clock.now()), 15.0);
}

TEST(ManualClockTest, StopsAtTheEndsOfTheCalendar) {
    ManualClock clock;
    // This many seconds cannot be held in 64-bit ticks, and converting such a double to an integer
    // is undefined in C++. The limit has to be applied before the conversion.
    clock.advance(-1e30);
    EXPECT_EQ(clock.now().utcTicks(), 0);
    clock.advance(1e30);
    EXPECT_EQ(clock.now().utcTicks(), DateTime::kMaxTicks);
    // Even the last moment must give a text that can be read back.
    EXPECT_TRUE(DateTime::parseSerialisedTicks(clock.now().serialisedText()));
}

TEST(SystemClockTest, NowAgreesWithTheCLibrary) {
    const SystemClock clock;
    const std::time_t before = std::time(nullptr);
    const DateTime now = clock.now();
    const std::time_t after = std::time(nullptr);
    const int64_t seconds = (now.utcTicks() - DateTime::kUnixEpochTicks) / kSecond;
    // time() reads the kernel's coarse clock, which may lag the precise one by a tick: across a
    // second's edge the clock can already be in the next second that time() has not reached.
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after + 1);

    std::tm local{};
    const std::time_t t = static_cast<std::time_t>(seconds);
    ASSERT_TRUE(localtime_r(&t, &local));
    EXPECT_EQ(now.year(), local.tm_year + 1900);
    EXPECT_EQ(now.month(), local.tm_mon + 1);
    EXPECT_EQ(now.day(), local.tm_mday);
    EXPECT_EQ(now.hour(), local.tm_hour);
    EXPECT_EQ(now.dayOfWeek(), local.tm_wday);

    const auto back = clock.fromSerialised(now.serialisedText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->utcTicks(), now.utcTicks());
    EXPECT_EQ(back->offsetSeconds(), now.offsetSeconds());
}

}  // namespace
}  // namespace tsim
