#pragma once
// One route of the route screen as a button: an open route chooses its level; a locked one
// looks locked (dimmed, a lock) and, tapped, says on the screen what opens it. A route driven
// to its end carries a done mark.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class SceneObject;

class RouteRow : public Behaviour {
    TSIM_TYPE(RouteRow, Behaviour)
public:
    static void describe(TypeInfo& t);

    int level = 0;                 // 0..11
    Ref<SceneObject> Lock_Obj;     // the dimming and the lock, shown while the level is locked
    Ref<SceneObject> Done_Obj;     // shown once the level was driven to its end

    void Update() override;
    // Bound to the row's button.
    void Choose();
};

}  // namespace tsim
