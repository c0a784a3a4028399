#include "platform/media/Sky.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Sky);

void Sky::describe(TypeInfo& t) {
    t.field("zenith", &Sky::zenith);
    t.field("horizon", &Sky::horizon);
    t.field("ambientSky", &Sky::ambientSky);
    t.field("ambientGround", &Sky::ambientGround);
    t.field("sunlight", &Sky::sunlight);
}

}  // namespace tsim
