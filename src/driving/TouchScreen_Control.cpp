#include "driving/TouchScreen_Control.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace tsim {

TSIM_REGISTER(TouchScreen_Control);

void TouchScreen_Control::describe(TypeInfo& t) { t.method("PlayerRotation", &TouchScreen_Control::PlayerRotation); }

void TouchScreen_Control::PlayerRotation(float horizontal, float /*vertical*/) {
    Transform& cam = transform();
    cam.rotate(Vec3(0, horizontal * kDragYawFactor, 0));

    // Yaw as a local angle in 0..360.
    const float yaw = cam.localEulerAngles().y;
    const bool withinArc = (yaw > kLeftmostYaw && yaw < 361) || (yaw > 0 && yaw < kRightmostYaw);
    if (withinArc) {
        cam.setLocalEulerAngles(Vec3(kPitch, yaw, 0));
        return;
    }
    // Just past an edge: back to that edge. A yaw far round (50 to 300, or exactly 0) is left
    // as it is.
    if (yaw > 300 && yaw < 361) cam.setLocalEulerAngles(Vec3(kPitch, kLeftmostYaw, 0));
    else if (yaw > 0 && yaw < 50) cam.setLocalEulerAngles(Vec3(kPitch, kRightmostYaw, 0));
}

}  // namespace tsim
