#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/OrientedBox.h"

namespace tsim {

class PhysicsWorld;
class Rigidbody;

// A volume that takes part in trigger detection. Two colliders report contacts when at least
// one of them is a trigger (PhysicsWorld.h has the full rules). Switching `enabled` off ends
// the collider's contacts at the next physics step.
class Collider : public Component {
    TSIM_TYPE(Collider, Component)
public:
    static void describe(TypeInfo& t);

    bool isTrigger = false;

    // The volume in world space, as the transform places it now.
    virtual OrientedBox worldBox() const = 0;

    // Below a Rigidbody (as of the last physics step), so tested against everything each step.
    bool isMoving() const { return body_ != nullptr; }

private:
    friend class PhysicsWorld;
    // Bookkeeping of the world this collider has joined.
    PhysicsWorld* world_ = nullptr;
    std::uint64_t joinOrder_ = 0;      // unique, rising: the delivery order of events
    std::size_t slot_ = 0;             // place in the world's list
    const Rigidbody* body_ = nullptr;  // the nearest Rigidbody at or above; null = static
    bool indexed_ = false;             // held by the static index
    std::uint64_t seenStep_ = 0;       // last step a body's tree was found to hold it
};

}  // namespace tsim
