#pragma once
// An orbit camera that circles its target as the player drags, and keeps turning with the last
// drag step after the finger lifts until that inertia has died away.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class CameraOrbit : public Behaviour {
    TSIM_TYPE(CameraOrbit, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr float kDragYawFactor = 3;       // degrees of yaw per unit of horizontal drag
    static constexpr float kInertiaStep = 0.1f;      // taken off each rate per decay step
    static constexpr double kInertiaStepSeconds = 0.01;
    static constexpr float kHeightAboveTarget = 2;

    Ref<Transform> target;    // what the camera circles
    float distance = 10;      // orbit radius
    float xSpeed = 250;       // kept for the scene; the drag factors above apply
    float ySpeed = 120;
    float yMinLimit = -20;    // pitch range in degrees
    float yMaxLimit = 80;
    bool IS_TrainSelect = false;  // start from the camera's own yaw instead of -25

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    // Drag-area bindings.
    void PlayerRotation(float horizontal, float vertical);
    void Touch_Down();
    void Touch_UP();
    // Takes over a rotation that something else gave the camera.
    void Last_Rotation();

    float yaw() const { return x; }
    float pitch() const { return y; }
    float pitchRate() const { return rotation1; }
    float yawRate() const { return rotation1_X; }

private:
    static constexpr float kStartYaw = -25;

    void placeAroundTarget();
    Routine inertiaDecay();

    float x = 0;            // yaw in degrees
    float y = 0;            // pitch in degrees
    float rotation1 = 0;    // pitch change applied each frame
    float rotation1_X = 0;  // yaw change applied each frame
};

}  // namespace tsim
