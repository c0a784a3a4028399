#pragma once
// A moment in time together with the local offset from UTC in force at that moment.
//
// The moment is held as 100-ns ticks since 0001-01-01 00:00:00 UTC (proleptic Gregorian
// calendar), the unit of the saved "EXIT_TIME" stamp. Differences are taken between the UTC
// moments, so a change of the local offset (daylight saving, travel) never fakes elapsed time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tsim {

class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last representable moment.
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
    // 1970-01-01 00:00:00 UTC.
    static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
    // Offsets beyond ±18 h exist nowhere; larger values are clamped.
    static constexpr int32_t kMaxOffsetSeconds = 18 * 3600;

    DateTime() = default;
    // Ticks are clamped to [0, kMaxTicks] and the offset to ±kMaxOffsetSeconds.
    DateTime(int64_t utcTicks, int32_t offsetSeconds);

    // A local calendar date and time; empty when a field is out of range (month 13, 30 February…).
    static std::optional<DateTime> fromLocal(int year, int month, int day, int hour, int minute, int second,
                                             int32_t offsetSeconds);

    int64_t utcTicks() const { return utcTicks_; }
    int32_t offsetSeconds() const { return offsetSeconds_; }

    // Local calendar fields.
    int year() const;
    int month() const;   // 1..12
    int day() const;     // 1..31
    int hour() const;    // 0..23
    int minute() const;  // 0..59
    int second() const;  // 0..59
    int dayOfWeek() const;  // 0 = Sunday … 6 = Saturday
    // "Sunday" … "Saturday".
    const char* weekdayName() const;

    // Seconds from `from` to `to` (negative when `to` is earlier).
    static double secondsBetween(const DateTime& from, const DateTime& to);

    // The serialised 64-bit form: the low 62 bits hold the UTC ticks, the top bit marks a local
    // time, so the value (and its decimal text) is negative.
    int64_t serialised() const;
    std::string serialisedText() const;
    // The UTC ticks of a serialised text; empty for anything that is not exactly the decimal text
    // of a local-time stamp in range (garbage, spaces, overflow, a stamp without the local mark).
    static std::optional<int64_t> parseSerialisedTicks(std::string_view text);

private:
    int64_t localTicks() const { return utcTicks_ + int64_t{offsetSeconds_} * kTicksPerSecond; }
    int64_t localDayNumber() const;  // days since 0001-01-01 in local time
    int64_t localTickOfDay() const;

    int64_t utcTicks_ = 0;
    int32_t offsetSeconds_ = 0;
};

}  // namespace tsim
