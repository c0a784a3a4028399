#pragma once
// Blinks the glow of its own lamp: off for half a second, on for half a second, for ever.
#include "platform/core/Behaviour.h"

namespace tsim {

class RedLight : public Behaviour {
    TSIM_TYPE(RedLight, Behaviour)
public:
    static void describe(TypeInfo&) {}

    static constexpr double kHalfPeriod = 0.5;

    void Start() override;

private:
    Routine blink();
    void setGlow(bool on);
};

}  // namespace tsim
