/*
 * Moves an object one frame toward a waypoint and turns it to face that way, and builds on this a
 * simple follower that walks an array of waypoints. The follower keeps its place in the caller's
 * currentPoint.
 */
#include "movement/WaypointStep.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace tsim {

float stepTowardWaypoint(Transform& mover, Transform* probe, const Transform& waypoint, const WaypointStep& step) {
    const Vec3 target = waypoint.position();
    // Measured before the move, so arrival is noticed a frame late: with a reach of 0.5, a mover
    // at 0.6 that travels 0.3 still returns 0.6, and only the next call returns 0.3.
    const float before = math::distance(target, mover.position());
    mover.setPosition(math::moveTowards(mover.position(), target, step.maxDistance));
    if (probe) {
        // The probe is moved first so that its lookAt gives the heading from the new position.
        probe->setPosition(mover.position());
        probe->lookAt(target);
        // The blend factor is frame time times turnSpeed, for example 0.02 * 5 = 0.1. Without
        // smoothTurn the probe is aimed but the mover keeps its rotation.
        if (step.smoothTurn)
            mover.setRotation(math::nlerp(mover.rotation(), probe->rotation(), Time::deltaTime() * step.turnSpeed));
    } else {
        mover.lookAt(target);
    }
    return before;
}

void stepAlongArray(Behaviour& mover, const std::vector<Ref<Transform>>& path, int& currentPoint, float reachDistance,
                    Transform* probe, float turnSpeed, float pace) {
    if (currentPoint >= static_cast<int>(path.size())) return;
    const Transform& waypoint = require(at(path, currentPoint, mover, "path"), mover, "path");
    const WaypointStep step{Time::deltaTime() * pace, turnSpeed, /*smoothTurn=*/true};
    // At most one waypoint is passed per frame, however close together they lie.
    if (stepTowardWaypoint(mover.transform(), probe, waypoint, step) <= reachDistance) ++currentPoint;
}

}  // namespace tsim
