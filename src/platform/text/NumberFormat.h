#pragma once
// The few ways the game's texts show numbers, each implemented once. Behaviours never printf a
// number themselves.
#include <string>

namespace tsim {

class NumberFormat {
public:
    NumberFormat() = delete;

    // The default float form: the shortest text that reads back as the same 32-bit float, with
    // no decimals for whole values: 42.5 -> "42.5", 40 -> "40", 0.1 -> "0.1". Values from 1e9 up
    // or below 1e-4 use an exponent: "1E+09", "1.5E-05". NaN and infinities read "NaN",
    // "Infinity", "-Infinity"; minus zero reads "0".
    static std::string general(float value);

    // Format "0": rounded to a whole number; halves round away from zero (2.5 -> "3",
    // -2.5 -> "-3", 49.5 -> "50").
    static std::string whole(double value);

    // Format "00": rounded like whole(), then at least two digits: 7 -> "07", 100 -> "100",
    // -7 -> "-07".
    static std::string twoDigits(double value);

    // A plain decimal integer: 25000 -> "25000", -3 -> "-3".
    static std::string integer(long long value);

    // A count and its noun, which takes an "s" unless the count is one: (1, "stop") -> "1 stop",
    // (3, "signal") -> "3 signals", (0, "stop") -> "0 stops".
    static std::string counted(long long count, const std::string& noun);

    // The drive clock: whole minutes and the remaining seconds, each in two digits at least,
    // joined by a colon: 425 -> "07:05", 6000 -> "100:00". Negative times show "00:00".
    static std::string minutesSeconds(int totalSeconds);

    // A countdown kept in float seconds, shown the same way. The seconds are rounded to whole
    // seconds first, so 59.6 shows "01:00" (never "00:60"); whole values split exactly as
    // minutesSeconds does (65 -> "01:05").
    static std::string countdownMinutesSeconds(float seconds);
};

}  // namespace tsim
