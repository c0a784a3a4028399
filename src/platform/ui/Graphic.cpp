/*
 * Describes the two shared fields and defines the pure virtual destructor that derived destructors
 * still call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Graphic);

void Graphic::describe(TypeInfo& t) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

Graphic::~Graphic() = default;

}  // namespace tsim
