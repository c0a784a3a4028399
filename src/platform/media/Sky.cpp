#include "platform/media/Sky.h"

#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace tsim {

TSIM_REGISTER(Sky);

void Sky::describe(TypeInfo& t) {
    t.field("zenith", &Sky::zenith);
    t.field("horizon", &Sky::horizon);
    t.field("ambientSky", &Sky::ambientSky);
    t.field("ambientGround", &Sky::ambientGround);
    t.field("sunlight", &Sky::sunlight);
    t.field("fogDistance", &Sky::fogDistance);
}

float Sky::fogReach(float cameraReach) const {
    if (!std::isfinite(fogDistance) || !(fogDistance > 0)) return cameraReach;
    return std::min(fogDistance, cameraReach);
}

}  // namespace tsim
