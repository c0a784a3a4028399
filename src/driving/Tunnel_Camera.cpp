#include "driving/Tunnel_Camera.h"

#include "driving/DriveViews.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Tunnel_Camera);

void Tunnel_Camera::describe(TypeInfo& t) {
    t.field("Tunnel_Enter", &Tunnel_Camera::Tunnel_Enter);
    t.field("Tunnel_Exit", &Tunnel_Camera::Tunnel_Exit);
}

void Tunnel_Camera::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    if (Tunnel_Enter) DriveViews::enterTunnel();
    if (Tunnel_Exit) DriveViews::leaveTunnel();
}

}  // namespace tsim
