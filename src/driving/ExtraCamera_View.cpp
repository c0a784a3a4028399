/*
 * Sets Camera_Obj active or inactive when an object named exactly "Train" enters the trigger; with
 * neither flag set, or without a Camera_Obj, the entry changes nothing.
 */
#include "driving/ExtraCamera_View.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(ExtraCamera_View);

void ExtraCamera_View::describe(TypeInfo& t) {
    t.field("START", &ExtraCamera_View::START);
    t.field("STOP", &ExtraCamera_View::STOP);
    t.field("Camera_Obj", &ExtraCamera_View::Camera_Obj);
}

void ExtraCamera_View::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    if (START && Camera_Obj) Camera_Obj->SetActive(true);
    if (STOP && Camera_Obj) Camera_Obj->SetActive(false);
}

}  // namespace tsim
