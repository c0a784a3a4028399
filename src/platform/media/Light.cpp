/*
 * Registers the Light component and its fields by name; the type names stand in the order of
 * LightType's values.
 */
#include "platform/media/Light.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Light);

void Light::describe(TypeInfo& t) {
    t.enumField("type", &Light::type, {"directional", "point", "spot"});
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
}

}  // namespace tsim
