#include "driving/SignalControlScript.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(SignalControlScript);

void SignalControlScript::describe(TypeInfo& t) { t.needed("signalObject", &SignalControlScript::signalObject); }

void SignalControlScript::Start() { StartRoutine("blink", blink()); }

Routine SignalControlScript::blink() {
    for (;;) {
        // The wait comes first, so the lamp keeps the state the scene gave it for the first half
        // second.
        co_await WaitSeconds(kHalfPeriod);
        require(signalObject, *this, "signalObject").SetActive(true);
        co_await WaitSeconds(kHalfPeriod);
        require(signalObject, *this, "signalObject").SetActive(false);
    }
}

}  // namespace tsim
