#pragma once
// A speed notice panel. The drive never shows it by itself: Delay_False is there for a
// scene that wants to flash the notice for a few seconds.
#include "platform/core/Behaviour.h"

namespace tsim {

class Speed_Notify : public Behaviour {
    TSIM_TYPE(Speed_Notify, Behaviour)
public:
    static void describe(TypeInfo& t);

    static Ref<Speed_Notify> instance;  // set when the behaviour starts

    Ref<SceneObject> Speed_Obj;  // the notice panel

    void Start() override;

    void Call_Notify() {}  // kept for the scene's bindings; does nothing
    // Shows the notice, waits 3 seconds and hides it again.
    Routine Delay_False();
};

}  // namespace tsim
