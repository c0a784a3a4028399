/*
 * Calls Play on up to two animations each time an object named exactly "Train" enters the trigger;
 * an unset animation is skipped without holding back the other one.
 */
#include "driving/Crossing_animation.h"

#include "platform/core/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Crossing_animation);

void Crossing_animation::describe(TypeInfo& t) {
    t.field("Crossing_Ani_Obj", &Crossing_animation::Crossing_Ani_Obj);
    t.field("Crossing_Ani_Obj2", &Crossing_animation::Crossing_Ani_Obj2);
}

void Crossing_animation::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    if (Crossing_Ani_Obj) Crossing_Ani_Obj->Play();
    if (Crossing_Ani_Obj2) Crossing_Ani_Obj2->Play();
}

}  // namespace tsim
