#pragma once
// The trigger at a signal: a train that reaches it while the signal is still red (its green
// lamp not lit) fails the drive with "Signal Missed", whatever its speed.
#include "platform/core/Behaviour.h"

namespace tsim {

class Signal_Missing : public Behaviour {
    TSIM_TYPE(Signal_Missing, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Green_Light;  // the signal's green lamp, lit by the other train's pass

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
