#pragma once
#include "platform/core/Component.h"

namespace tsim {

// Marks the few objects that move (trains, coaches, other vehicles). Every collider on this
// object, and on its children down to the next object with a Rigidbody of its own, is a moving
// collider: tested against everything at each physics step. All other colliders are static and
// only found through the static index. The rule is read afresh at every physics step, so adding
// a Rigidbody or reparenting a collider under one takes effect at the next step.
//
// Nothing is moved by the physics world, so `isKinematic` changes no result; content sets it
// to say that code drives the object.
class Rigidbody : public Component {
    TSIM_TYPE(Rigidbody, Component)
public:
    static void describe(TypeInfo& t);

    // Makes itself known to the physics world of the current engine.
    Rigidbody();

    bool isKinematic = false;
};

}  // namespace tsim
