#include "movement/WaypointStep.h"

#include "platform/core/Math.h"
#include "platform/time/Time.h"
#include "platform/core/Transform.h"

namespace tsim {

float stepTowardWaypoint(Transform& mover, Transform* probe, const Transform& waypoint, const WaypointStep& step) {
    const Vec3 target = waypoint.position();
    const float before = math::distance(target, mover.position());
    mover.setPosition(math::moveTowards(mover.position(), target, step.maxDistance));
    if (probe) {
        probe->setPosition(mover.position());
        probe->lookAt(target);
        if (step.smoothTurn)
            mover.setRotation(math::nlerp(mover.rotation(), probe->rotation(), Time::deltaTime() * step.turnSpeed));
    } else {
        mover.lookAt(target);
    }
    return before;
}

}  // namespace tsim
