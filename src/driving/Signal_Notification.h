#pragma once
// A track trigger ahead of a signal that shows a notice panel for a few seconds.
#include "platform/core/Behaviour.h"

namespace tsim {

class Signal_Notification : public Behaviour {
    TSIM_TYPE(Signal_Notification, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr double kNoticeSeconds = 6;

    Ref<SceneObject> Notify_Obj;  // the notice; may be unset

    void OnTriggerEnter(Collider& other) override;

private:
    Routine hideNoticeLater();
};

}  // namespace tsim
