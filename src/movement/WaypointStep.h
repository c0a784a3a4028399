#pragma once
// One frame of heading for a waypoint, shared by the player's train, its coaches and the other
// vehicles on the line.
#include <vector>

#include "platform/core/Object.h"

namespace tsim {

class Behaviour;
class Transform;

struct WaypointStep {
    float maxDistance;  // the most the mover may travel this frame
    float turnSpeed;    // rate of the smooth turn through the heading probe
    bool smoothTurn;    // with a probe: whether to turn toward it this frame
};

// Moves `mover` toward `waypoint` and turns it. With a probe, the probe is placed at the new
// position looking at the waypoint and the mover turns toward the probe's rotation; without one
// the mover looks straight at the waypoint. Returns the distance measured before the move.
float stepTowardWaypoint(Transform& mover, Transform* probe, const Transform& waypoint, const WaypointStep& step);

// The one-array follower of the other vehicles: a frame toward path[currentPoint] at `pace`
// units per second, turning at any pace, and on to the next waypoint once within reach (of
// the distance before the move). Nothing once the array is done.
void stepAlongArray(Behaviour& mover, const std::vector<Ref<Transform>>& path, int& currentPoint, float reachDistance,
                    Transform* probe, float turnSpeed, float pace);

}  // namespace tsim
