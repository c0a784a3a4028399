/*
 * Pins the exact text that NumberFormat gives for floats, rounded numbers, integers, counted nouns
 * and clock times. Most tests walk a table of inputs and expected strings and name the input when
 * a row fails. The rows sit at the edges: halves, signs, the switch to an exponent, 64-bit limits
 * and values that are not finite.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/text/NumberFormat.h"

namespace tsim {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberFormatTest, GeneralFloatIsTheShortestRoundTripTextWithoutNeedlessDecimals) {
    // The text has just enough digits to read back as the same float: a third needs eight. Plain
    // notation holds at 123456790 and 0.0001, while 1e9 and 1.5e-5 take an exponent of at least
    // two digits. Negative zero loses its sign.
    const FloatCase cases[] = {
        {42.5f, "42.5"},
        {40.0f, "40"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {-2.25f, "-2.25"},
        {6.0f, "6"},
        {25000.0f, "25000"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},  // nearest float is 123456792; nine digits, no exponent yet
        {1e9f, "1E+09"},
        {1.5e10f, "1.5E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {0.0001f, "0.0001"},
        {0.00012f, "0.00012"},
        {1.5e-5f, "1.5E-05"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::general(c.value), c.text) << "value " << c.value;
}

struct WholeCase {
    double value;
    const char* whole;
    // Padded to at least two digits, not cut to two: 7 gives "07" and 100 stays "100". The sign is
    // not counted, so -7 gives "-07".
    const char* twoDigits;
};

TEST(NumberFormatTest, WholeAndTwoDigitFormatsRoundHalvesAwayFromZero) {
    // 2.5 to "3" rules out rounding halves to even, which would give 2. -0.4 rounds to zero and
    // must not show as "-0".
    const WholeCase cases[] = {
        {0, "0", "00"},
        {7, "7", "07"},
        {5.3, "5", "05"},
        {9.5, "10", "10"},
        {49.5, "50", "50"},
        {2.5, "3", "03"},
        {0.49, "0", "00"},
        {-0.4, "0", "00"},
        {-2.5, "-3", "-03"},
        {-7, "-7", "-07"},
        {100, "100", "100"},
        {1234.4, "1234", "1234"},
        {1e10, "10000000000", "10000000000"},
        // Either side of the largest whole numbers that fit a 64-bit integer.
        {-8.5e18, "-8500000000000000000", "-8500000000000000000"},
        {1.5e19, "15000000000000000000", "15000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::whole(c.value), c.whole) << "value " << c.value;
        EXPECT_EQ(NumberFormat::twoDigits(c.value), c.twoDigits) << "value " << c.value;
    }
    EXPECT_EQ(NumberFormat::whole(std::nan("")), "NaN");
    EXPECT_EQ(NumberFormat::twoDigits(-INFINITY), "-Infinity");
}

TEST(NumberFormatTest, IntegersArePlainDecimal) {
    EXPECT_EQ(NumberFormat::integer(0), "0");
    EXPECT_EQ(NumberFormat::integer(25000), "25000");
    EXPECT_EQ(NumberFormat::integer(-3), "-3");
    // INT_MIN has no positive counterpart in an int, so formatting by negating first would
    // overflow here.
    EXPECT_EQ(NumberFormat::integer(INT_MIN), "-2147483648");
}

TEST(NumberFormatTest, ACountedNounIsSingularOnlyForOne) {
    EXPECT_EQ(NumberFormat::counted(1, "signal"), "1 signal");
    EXPECT_EQ(NumberFormat::counted(0, "stop"), "0 stops");
    EXPECT_EQ(NumberFormat::counted(12, "stop"), "12 stops");
}

TEST(NumberFormatTest, ClockShowsMinutesAndSecondsWithTwoDigitsEach) {
    // 425 is 7 * 60 + 5. Past 99:59 the minutes grow to three digits and do not roll into hours;
    // negative input shows zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {125, "02:05"}, {425, "07:05"},
        {5999, "99:59"}, {6000, "100:00"}, {-5, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::minutesSeconds(c.seconds), c.text) << c.seconds << " s";
}

TEST(NumberFormatTest, CountdownRoundsToWholeSecondsBeforeSplitting) {
    // 59.6 becomes 60 and then splits into 01:00; splitting first and rounding the rest would give
    // 00:60. NaN shows zero, as negative values do.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {65.0f, "01:05"}, {1800.0f, "30:00"}, {300.0f, "05:00"}, {299.5f, "05:00"}, {59.6f, "01:00"},
        {59.4f, "00:59"}, {0.0f, "00:00"}, {-3.0f, "00:00"}, {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::countdownMinutesSeconds(c.seconds), c.text) << c.seconds << " s";
}

}  // namespace
}  // namespace tsim
