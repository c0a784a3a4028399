#pragma once
// Blinks a signal lamp object: dark for half a second, lit for half a second, for ever.
#include "platform/core/Behaviour.h"

namespace tsim {

class SignalControlScript : public Behaviour {
    TSIM_TYPE(SignalControlScript, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr double kHalfPeriod = 0.5;

    Ref<SceneObject> signalObject;  // the lamp; another object than this one, or the blinking would stop it

    void Start() override;

private:
    Routine blink();
};

}  // namespace tsim
