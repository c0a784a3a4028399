#pragma once
// A wheel that turns as the train rolls: each frame it measures how far it has moved along its
// vehicle's heading and turns about its axle by that much over its radius, forwards or
// backwards, so it follows the train's speed whatever moves the train. A crank rod pinned to
// it (CrankRod) goes round with it.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class WheelSpin : public Behaviour {
    TSIM_TYPE(WheelSpin, Behaviour)
public:
    static void describe(TypeInfo& t);

    float radius = 0.5f;  // metres

    float angle() const { return angle_; }  // degrees turned, 0..360

    void Start() override;
    void LateUpdate() override;

private:
    Quat rest_{1, 0, 0, 0};  // the wheel's own rotation as placed (its axle across the vehicle)
    Vec3 last_{0, 0, 0};
    float angle_ = 0;
};

// A rod whose ends ride on cranks of its wheel: it keeps its heading and goes round the
// wheel's middle `crank` metres out, a quarter turn on (`lead` degrees) from the other side's.
class CrankRod : public Behaviour {
    TSIM_TYPE(CrankRod, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> wheel;  // with its WheelSpin
    float crank = 0.3f;      // metres from the wheel's middle to the pin
    float lead = 0;          // degrees ahead of the wheel's angle

    void Start() override;
    void LateUpdate() override;

private:
    Vec3 rest_{0, 0, 0};  // where the rod was placed: the pin's circle's middle
};

}  // namespace tsim
