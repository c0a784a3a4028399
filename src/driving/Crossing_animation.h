#pragma once
// A level crossing: the gates close (their animations play) when the train arrives.
#include "platform/core/Behaviour.h"

namespace tsim {

class Animation;

class Crossing_animation : public Behaviour {
    TSIM_TYPE(Crossing_animation, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<Animation> Crossing_Ani_Obj;   // may be unset
    Ref<Animation> Crossing_Ani_Obj2;  // may be unset

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
