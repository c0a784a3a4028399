#include "driving/CameraOrbit.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"

namespace tsim {

TSIM_REGISTER(CameraOrbit);

void CameraOrbit::describe(TypeInfo& t) {
    t.field("target", &CameraOrbit::target);
    t.field("distance", &CameraOrbit::distance);
    t.field("xSpeed", &CameraOrbit::xSpeed);
    t.field("ySpeed", &CameraOrbit::ySpeed);
    t.field("yMinLimit", &CameraOrbit::yMinLimit);
    t.field("yMaxLimit", &CameraOrbit::yMaxLimit);
    t.field("IS_TrainSelect", &CameraOrbit::IS_TrainSelect);
    t.method("PlayerRotation", &CameraOrbit::PlayerRotation);
    t.method("Touch_Down", &CameraOrbit::Touch_Down);
    t.method("Touch_UP", &CameraOrbit::Touch_UP);
    t.method("Last_Rotation", &CameraOrbit::Last_Rotation);
}

namespace {

// Euler angles read back in 0..360; the pitch limits are signed, so a camera tilted 10 degrees
// down must count as -10, not 350 (which the limit would throw up to the top of the range).
float signedAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// One inertia step toward rest; a rate that would end within a step of zero stops.
float decayed(float rate, float step) {
    if (rate > 0) {
        rate -= step;
        if (rate <= step) rate = 0;
    } else if (rate < 0) {
        rate += step;
        if (rate >= -step) rate = 0;
    }
    return rate;
}

}  // namespace

void CameraOrbit::Start() {
    x = IS_TrainSelect ? transform().eulerAngles().y : kStartYaw;
    y = math::clampAngle(y, yMinLimit, yMaxLimit);
    placeAroundTarget();
}

void CameraOrbit::OnEnable() {
    rotation1 = 0;
    rotation1_X = 0;
}

void CameraOrbit::PlayerRotation(float horizontal, float vertical) {
    // One drag surface serves every view: only the one on screen turns.
    if (const Camera* view = GetComponent<Camera>(); view && !view->enabled()) return;
    rotation1 = vertical;
    rotation1_X = horizontal * kDragYawFactor;
    x += horizontal * kDragYawFactor;
    y = math::clampAngle(y - vertical, yMinLimit, yMaxLimit);
    placeAroundTarget();
}

void CameraOrbit::LateUpdate() {
    if (!target) return;
    x += rotation1_X;
    y = math::clampAngle(y - rotation1, yMinLimit, yMaxLimit);
    if (rotation1_X != 0 || rotation1 != 0) placeAroundTarget();
}

void CameraOrbit::Touch_Down() { StopRoutine("inertiaDecay"); }

void CameraOrbit::Touch_UP() {
    // Restarted rather than stacked, so two lifts in a row never decay twice as fast.
    StopRoutine("inertiaDecay");
    StartRoutine("inertiaDecay", inertiaDecay());
}

void CameraOrbit::Last_Rotation() {
    const Vec3 e = transform().eulerAngles();
    x = e.y;
    y = signedAngle(e.x);
}

void CameraOrbit::placeAroundTarget() {
    if (!target) return;
    const Quat r = math::fromEuler(Vec3(y, x, 0));
    transform().setRotation(r);
    transform().setPosition(target->position() + r * Vec3(0, kHeightAboveTarget, -distance));
}

Routine CameraOrbit::inertiaDecay() {
    do {
        co_await WaitSeconds(kInertiaStepSeconds);
        rotation1 = decayed(rotation1, kInertiaStep);
        rotation1_X = decayed(rotation1_X, kInertiaStep);
    } while (rotation1 != 0 || rotation1_X != 0);
}

}  // namespace tsim
