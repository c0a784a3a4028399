/*
 * Gives Rigidbody its one described field and hands each new body to the current engine's physics
 * world, if an engine exists.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace tsim {

TSIM_REGISTER(Rigidbody);

void Rigidbody::describe(TypeInfo& t) { t.field("isKinematic", &Rigidbody::isKinematic); }

Rigidbody::Rigidbody() {
    if (Engine::exists()) Engine::current().physics().addBody(this);
}

}  // namespace tsim
