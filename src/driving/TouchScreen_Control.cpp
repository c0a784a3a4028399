#include "driving/TouchScreen_Control.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"

namespace tsim {

TSIM_REGISTER(TouchScreen_Control);

void TouchScreen_Control::describe(TypeInfo& t) { t.method("PlayerRotation", &TouchScreen_Control::PlayerRotation); }

void TouchScreen_Control::PlayerRotation(float horizontal, float /*vertical*/) {
    // One drag surface serves every view: only the one on screen turns.
    if (const Camera* view = GetComponent<Camera>(); view && !view->enabled()) return;
    Transform& cam = transform();
    cam.rotate(Vec3(0, horizontal * kDragYawFactor, 0));

    // Yaw as a local angle in 0..360.
    const float yaw = cam.localEulerAngles().y;
    const bool withinArc = (yaw > kLeftmostYaw && yaw < 361) || (yaw > 0 && yaw < kRightmostYaw);
    if (withinArc) {
        cam.setLocalEulerAngles(Vec3(kPitch, yaw, 0));
        return;
    }
    // Past an edge: back to the nearer edge, however far one swipe turned it (a quick swipe
    // turns it well round, and left there the driver would look backwards with no way to drag
    // back past the edge step by step). Exactly ahead is left as it is.
    if (yaw == 0) return;
    cam.setLocalEulerAngles(Vec3(kPitch, yaw < 180 ? kRightmostYaw : kLeftmostYaw, 0));
}

}  // namespace tsim
