#include "scenery/Scalling.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace tsim {

TSIM_REGISTER(Scalling);

void Scalling::describe(TypeInfo& t) {
    t.field("Scaling", &Scalling::Scaling);
    t.field("Speed", &Scalling::Speed);
}

namespace {
constexpr float kLargest = 1.3f;
constexpr float kTurnWhileGrowing = 1.2f;    // turn back a little before the largest size
constexpr float kTurnWhileShrinking = 1.05f;  // and a little before the normal size
}  // namespace

void Scalling::Update() { Scaling = pulse(transform(), Scaling, math::clamp(Speed, 0.0f, 1.0f)); }

bool Scalling::pulse(Transform& t, bool growing, float k) {
    const Vec3 target = growing ? Vec3(kLargest) : Vec3(1.0f);
    const Vec3 now = t.localScale();
    t.setLocalScale(now + (target - now) * k);
    if (growing && t.localScale().x >= kTurnWhileGrowing) return false;
    if (!growing && t.localScale().x <= kTurnWhileShrinking) return true;
    return growing;
}

}  // namespace tsim
