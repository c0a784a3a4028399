/*
 * Converts between UTC ticks, local calendar fields and the saved decimal stamp. A local date is
 * checked field by field, turned into a day number and then into UTC ticks; the getters go the
 * other way, adding the offset and splitting the result into a day and a tick within the day. The
 * calendar helpers count days from 1970, so callers shift by kDaysFrom0001To1970 when crossing to
 * the tick epoch.
 */
#include "platform/device/DateTime.h"

#include <algorithm>
#include <charconv>

namespace tsim {

namespace {

// The top two bits are flags and the other 62 hold ticks; kMaxTicks is below 2^62, so a valid
// moment never touches the flags.
constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr uint64_t kFlagsMask = uint64_t{3} << 62;
constexpr uint64_t kTicksMask = ~kFlagsMask;
constexpr int64_t kDaysFrom0001To1970 = 719'162;

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

// Day arithmetic of the proleptic Gregorian calendar in 400-year eras (days relative to 1970-01-01).
int64_t daysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last in
    // the shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March: 1 March gives 0, and 29 February gives (153 * 11 + 2)
    // / 5 + 28 = 365.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// Rounds down where plain division rounds towards zero. A negative offset at the very start of the
// calendar makes local ticks negative, and that moment must fall on day -1, not day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime::DateTime(int64_t utcTicks, int32_t offsetSeconds)
    : utcTicks_(std::clamp<int64_t>(utcTicks, 0, kMaxTicks)),
      offsetSeconds_(std::clamp<int32_t>(offsetSeconds, -kMaxOffsetSeconds, kMaxOffsetSeconds)) {}

std::optional<DateTime> DateTime::fromLocal(int year, int month, int day, int hour, int minute, int second,
                                            int32_t offsetSeconds) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (offsetSeconds < -kMaxOffsetSeconds || offsetSeconds > kMaxOffsetSeconds) return std::nullopt;
    const int64_t days = daysFromCivil(year, month, day) + kDaysFrom0001To1970;
    const int64_t local = days * kTicksPerDay + (int64_t{hour} * 3600 + minute * 60 + second) * kTicksPerSecond;
    const int64_t utc = local - int64_t{offsetSeconds} * kTicksPerSecond;
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;  // the first or last hours of the calendar
    return DateTime(utc, offsetSeconds);
}

int64_t DateTime::localDayNumber() const { return floorDiv(localTicks(), kTicksPerDay); }
int64_t DateTime::localTickOfDay() const { return localTicks() - localDayNumber() * kTicksPerDay; }

int DateTime::year() const { return static_cast<int>(civilFromDays(localDayNumber() - kDaysFrom0001To1970).year); }
int DateTime::month() const { return civilFromDays(localDayNumber() - kDaysFrom0001To1970).month; }
int DateTime::day() const { return civilFromDays(localDayNumber() - kDaysFrom0001To1970).day; }
int DateTime::hour() const { return static_cast<int>(localTickOfDay() / (3600 * kTicksPerSecond)); }
int DateTime::minute() const { return static_cast<int>(localTickOfDay() / (60 * kTicksPerSecond) % 60); }
int DateTime::second() const { return static_cast<int>(localTickOfDay() / kTicksPerSecond % 60); }

// For 1970-01-01 the day number is 719162, and 719163 % 7 is 4, a Thursday.
int DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    const int64_t w = (localDayNumber() + 1) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

const char* DateTime::weekdayName() const {
    static const char* const kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return kNames[dayOfWeek()];
}

double DateTime::secondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to.utcTicks_ - from.utcTicks_) / static_cast<double>(kTicksPerSecond);
}

int64_t DateTime::serialised() const {
    return static_cast<int64_t>((static_cast<uint64_t>(utcTicks_) & kTicksMask) | kLocalFlag);
}

std::string DateTime::serialisedText() const { return std::to_string(serialised()); }

std::optional<int64_t> DateTime::parseSerialisedTicks(std::string_view text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no leading space or plus sign and reports overflow; comparing end with last
    // also refuses trailing text.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || text.empty()) return std::nullopt;
    const auto bits = static_cast<uint64_t>(value);
    // Both flag bits are compared, so a value with the two of them set is refused as well.
    if ((bits & kFlagsMask) != kLocalFlag) return std::nullopt;
    const auto ticks = static_cast<int64_t>(bits & kTicksMask);
    // Refused here because the constructor would silently clamp it to the last moment.
    if (ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

}  // namespace tsim
