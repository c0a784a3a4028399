#include "scenery/WheelSpin.h"

#include <glm/geometric.hpp>

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "rules/WheelTurn.h"

namespace tsim {

TSIM_REGISTER(WheelSpin);
TSIM_REGISTER(CrankRod);

void WheelSpin::describe(TypeInfo& t) { t.field("radius", &WheelSpin::radius); }

void WheelSpin::Start() {
    rest_ = transform().localRotation();
    last_ = transform().position();
}

void WheelSpin::LateUpdate() {
    const Vec3 now = transform().position();
    const Transform* vehicle = transform().parent();
    // Along the vehicle's heading: a wheel rolls only the way its vehicle runs.
    const float rolled = glm::dot(now - last_, vehicle ? vehicle->forward() : transform().forward());
    last_ = now;
    if (rolled == 0) return;
    angle_ = rules::wheelAngle(angle_, rolled, radius);
    transform().setLocalRotation(math::angleAxis(angle_, Vec3(1, 0, 0)) * rest_);
}

void CrankRod::describe(TypeInfo& t) {
    t.field("wheel", &CrankRod::wheel);
    t.field("crank", &CrankRod::crank);
    t.field("lead", &CrankRod::lead);
}

void CrankRod::Start() {
    rest_ = transform().localPosition();
    if (!wheel || !wheel->GetComponent<WheelSpin>()) throwSceneError(*this, "wheel", "names no object with a WheelSpin");
}

void CrankRod::LateUpdate() {
    const WheelSpin* spin = wheel ? wheel->GetComponent<WheelSpin>() : nullptr;
    if (!spin) return;
    const Vec2 pin = rules::crankPin(spin->angle() + lead, crank);
    transform().setLocalPosition(rest_ + Vec3(0, pin.x, pin.y));
}

}  // namespace tsim
