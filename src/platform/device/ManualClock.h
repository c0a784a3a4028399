#pragma once
// A clock that tests set and move by hand, with a fixed local offset that can be changed.
#include "platform/device/Clock.h"

namespace tsim {

class ManualClock : public Clock {
public:
    // Starts at 2024-01-01 12:00:00 UTC (a Monday) with offset 0.
    ManualClock();

    DateTime now() const override { return DateTime(utcTicks_, offsetSeconds_); }
    DateTime toLocal(int64_t utcTicks) const override { return DateTime(utcTicks, offsetSeconds_); }

    // Sets now from a local calendar time in the current offset; false (and nothing changes)
    // when the fields are out of range.
    bool setLocal(int year, int month, int day, int hour, int minute, int second);
    void setUtcTicks(int64_t ticks);
    // Moves now forward (or back, for a negative value); stops at the ends of the calendar.
    void advance(double seconds);
    // The same moment seen from another time zone.
    void setTimeZoneOffset(int32_t offsetSeconds);

private:
    int64_t utcTicks_;
    int32_t offsetSeconds_ = 0;
};

}  // namespace tsim
