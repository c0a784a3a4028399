/*
 * Registers the Glow component and its colour and size by name.
 */
#include "platform/media/Glow.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Glow);

void Glow::describe(TypeInfo& t) {
    t.field("color", &Glow::color);
    t.field("size", &Glow::size);
}

}  // namespace tsim
