#include "platform/time/Time.h"

#include "platform/core/Engine.h"

namespace tsim {

float Time::deltaTime() { return Engine::current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
double Time::time() { return Engine::current().time().time; }
double Time::unscaledTime() { return Engine::current().time().unscaledTime; }
float Time::timeScale() { return Engine::current().time().timeScale; }
void Time::setTimeScale(float scale) { Engine::current().time().timeScale = scale < 0 ? 0 : scale; }
unsigned long long Time::frameCount() { return Engine::current().time().frameCount; }
unsigned long long Time::fixedStepCount() { return Engine::current().time().fixedStepCount; }

}  // namespace tsim
