#pragma once
// The device's local date and time: what the daily rewards name the day by and what the
// free-coin timers measure time away with.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/device/DateTime.h"

namespace tsim {

class Clock {
public:
    virtual ~Clock() = default;

    // Now, with the local offset in force.
    virtual DateTime now() const = 0;
    // A UTC moment seen in local time (the offset in force at that moment).
    virtual DateTime toLocal(int64_t utcTicks) const = 0;

    // The inverse of DateTime::serialisedText, back into local time; empty for a text that is
    // not a valid stamp.
    std::optional<DateTime> fromSerialised(std::string_view text) const;
};

}  // namespace tsim
