/*
 * The clock values live in the current engine's TimeState; these accessors keep no copy, so a
 * change made there shows in the next read.
 */
#include "platform/time/Time.h"

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tsim {

float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
double Time::time() { return Engine::current().time().time; }
double Time::unscaledTime() { return Engine::current().time().unscaledTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
void Time::setTimeScale(float scale) {
    // NaN would slip through the clamp below, since NaN < 0 is false, so non-finite scales are
    // turned away here.
    if (!std::isfinite(scale)) {
        log::error("time scale must be a finite number; keeping " + std::to_string(timeScale()));
        return;
    }
    // Negative scales become 0, which freezes game time.
    Engine::current().time().timeScale = scale < 0 ? 0 : scale;
}
unsigned long long Time::frameCount() { return Engine::current().time().frameCount; }
unsigned long long Time::fixedStepCount() { return Engine::current().time().fixedStepCount; }

}  // namespace tsim
