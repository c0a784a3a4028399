#pragma once
// Removes its object three seconds after it appears (the coin bursts copied on a claim).
#include "platform/core/Behaviour.h"

namespace tsim {

class destroy_delay : public Behaviour {
    TSIM_TYPE(destroy_delay, Behaviour)
public:
    static void describe(TypeInfo&) {}

    static constexpr double kSeconds = 3;

    void Start() override;
};

}  // namespace tsim
