/*
 * Registers the collider base type and exposes its trigger flag as a field.
 */
#include "platform/physics/Collider.h"

namespace tsim {

TSIM_REGISTER(Collider);

void Collider::describe(TypeInfo& t) { t.field("isTrigger", &Collider::isTrigger); }

}  // namespace tsim
