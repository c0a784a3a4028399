#include "driving/Tunnel_Camera.h"

#include "frontend/GeneralFunctions.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Tunnel_Camera);

void Tunnel_Camera::describe(TypeInfo& t) {
    t.field("Tunnel_Enter", &Tunnel_Camera::Tunnel_Enter);
    t.field("Tunnel_Exit", &Tunnel_Camera::Tunnel_Exit);
}

GeneralFunctions* Tunnel_Camera::menus() {
    SceneObject* scripts = SceneObject::Find("AllScripts");
    return scripts ? scripts->GetComponent<GeneralFunctions>() : nullptr;
}

void Tunnel_Camera::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    if (Tunnel_Enter)
        if (GeneralFunctions* g = menus()) g->Camera_Tunnel_Enter();
    if (Tunnel_Exit)
        if (GeneralFunctions* g = menus()) g->Camera_Tunnel_Exit();
}

}  // namespace tsim
