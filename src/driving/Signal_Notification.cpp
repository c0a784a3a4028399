#include "driving/Signal_Notification.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Signal_Notification);

void Signal_Notification::describe(TypeInfo& t) { t.field("Notify_Obj", &Signal_Notification::Notify_Obj); }

void Signal_Notification::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train" || !Notify_Obj) return;
    Notify_Obj->SetActive(true);
    // Every pass hides its own notice 6 s later, whatever happened in between.
    StartRoutine("hideNoticeLater", hideNoticeLater());
}

Routine Signal_Notification::hideNoticeLater() {
    co_await WaitSeconds(kNoticeSeconds);
    if (Notify_Obj) Notify_Obj->SetActive(false);
}

}  // namespace tsim
