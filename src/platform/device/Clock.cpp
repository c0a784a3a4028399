/*
 * Parses the stamp to UTC ticks first, then lets the concrete clock choose the offset.
 */
#include "platform/device/Clock.h"

namespace tsim {

std::optional<DateTime> Clock::fromSerialised(std::string_view text) const {
    const std::optional<int64_t> ticks = DateTime::parseSerialisedTicks(text);
    if (!ticks) return std::nullopt;
    return toLocal(*ticks);
}

}  // namespace tsim
