#include "scenery/RollIn.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "rules/RollIn.h"

namespace tsim {

TSIM_REGISTER(RollIn);

void RollIn::describe(TypeInfo& t) {
    t.field("distance", &RollIn::distance);
    t.field("seconds", &RollIn::seconds);
}

void RollIn::Start() {
    Transform& t = transform();
    stop_ = t.localPosition();
    along_ = t.localRotation() * Vec3(0, 0, 1);
    time_ = 0;
    placeAt(0);
}

void RollIn::Update() {
    time_ += Time::deltaTime();
    placeAt(time_);
    if (time_ >= seconds) setEnabled(false);
}

void RollIn::placeAt(float t) {
    transform().setLocalPosition(stop_ - along_ * rules::rollInDistanceLeft(distance, seconds, t));
}

}  // namespace tsim
