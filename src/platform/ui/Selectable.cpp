/*
 * Describes interactable and defines the pure virtual destructor that derived destructors still
 * call.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Selectable);

void Selectable::describe(TypeInfo& t) { t.field("interactable", &Selectable::interactable); }

Selectable::~Selectable() = default;

}  // namespace tsim
