#pragma once
// A track trigger that starts or stops the rain (its effect and its sound) as the train passes.
// The wiper bonus windows are separate triggers placed inside the rain.
#include "platform/core/Behaviour.h"

namespace tsim {

class Rain_StartStop : public Behaviour {
    TSIM_TYPE(Rain_StartStop, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool Rain_START = false;             // start the rain here
    bool Rain_STOP = false;              // stop it here (after a start, so both leave it stopped)
    Ref<SceneObject> Rain_Particle_Obj;  // the rain effect; unset makes the trigger do nothing

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
