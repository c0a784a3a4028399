/*
 * Keeps the moment as UTC ticks and the zone as a separate offset, so changing the offset never
 * moves the moment itself.
 */
#include "platform/device/ManualClock.h"

#include <cmath>

namespace tsim {

ManualClock::ManualClock() : utcTicks_(DateTime::fromLocal(2024, 1, 1, 12, 0, 0, 0)->utcTicks()) {}

bool ManualClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    const auto t = DateTime::fromLocal(year, month, day, hour, minute, second, offsetSeconds_);
    if (!t) return false;
    utcTicks_ = t->utcTicks();
    return true;
}

void ManualClock::setUtcTicks(int64_t ticks) { utcTicks_ = DateTime(ticks, 0).utcTicks(); }

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    const double ticks = std::round(seconds * DateTime::kTicksPerSecond);
    // The sum is tested as a double first, because casting a huge `seconds` straight to int64_t
    // would be undefined; only a step that lands inside the calendar is cast and added.
    const double target = static_cast<double>(utcTicks_) + ticks;
    if (target <= 0) {
        utcTicks_ = 0;
    } else if (target >= static_cast<double>(DateTime::kMaxTicks)) {
        utcTicks_ = DateTime::kMaxTicks;
    } else {
        utcTicks_ += static_cast<int64_t>(ticks);
    }
}

void ManualClock::setTimeZoneOffset(int32_t offsetSeconds) { offsetSeconds_ = DateTime(0, offsetSeconds).offsetSeconds(); }

}  // namespace tsim
