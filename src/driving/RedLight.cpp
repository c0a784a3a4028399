/*
 * Start launches one endless coroutine that switches the Glow component on this object, a full
 * cycle taking one second.
 */
#include "driving/RedLight.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Glow.h"

namespace tsim {

TSIM_REGISTER(RedLight);

void RedLight::Start() { StartRoutine("blink", blink()); }

void RedLight::setGlow(bool on) {
    // Looked up at each switch, so a lamp without a glow raises its scene error at the first one,
    // half a second in.
    Glow* glow = GetComponent<Glow>();
    if (!glow) throwSceneError(*this, "Glow", "the lamp has no glow to blink");
    glow->setEnabled(on);
}

Routine RedLight::blink() {
    for (;;) {
        co_await WaitSeconds(kHalfPeriod);
        setGlow(true);
        co_await WaitSeconds(kHalfPeriod);
        setGlow(false);
    }
}

}  // namespace tsim
