/*
 * Publishes the started behaviour through instance and offers a coroutine that shows the panel for
 * three seconds.
 */
#include "driving/Speed_Notify.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Speed_Notify);

Ref<Speed_Notify> Speed_Notify::instance;

void Speed_Notify::describe(TypeInfo& t) {
    t.field("Speed_Obj", &Speed_Notify::Speed_Obj);
    t.method("Call_Notify", &Speed_Notify::Call_Notify);
}

void Speed_Notify::Start() { instance = this; }

Routine Speed_Notify::Delay_False() {
    if (Speed_Obj) Speed_Obj->SetActive(true);
    co_await WaitSeconds(3);
    // Tested again because the panel may have gone during the wait.
    if (Speed_Obj) Speed_Obj->SetActive(false);
}

}  // namespace tsim
