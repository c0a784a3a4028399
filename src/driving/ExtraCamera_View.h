#pragma once
// A track trigger that switches a scenic camera on or off as the train passes.
#include "platform/core/Behaviour.h"

namespace tsim {

class ExtraCamera_View : public Behaviour {
    TSIM_TYPE(ExtraCamera_View, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool START = false;           // show Camera_Obj
    bool STOP = false;            // hide Camera_Obj (after START, so both leave it hidden)
    Ref<SceneObject> Camera_Obj;  // the scenic camera; may be unset

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
