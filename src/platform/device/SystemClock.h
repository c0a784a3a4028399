#pragma once
// The machine's clock and time zone.
#include "platform/device/Clock.h"

namespace tsim {

class SystemClock : public Clock {
public:
    DateTime now() const override;
    DateTime toLocal(int64_t utcTicks) const override;
};

}  // namespace tsim
