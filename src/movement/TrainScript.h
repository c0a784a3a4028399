#pragma once
#include "movement/RouteFollower.h"

namespace tsim {

// The player's locomotive: follows the route at GameManager::speed and resumes a saved drive
// one second after it starts.
class TrainScript : public RouteFollower {
    TSIM_TYPE(TrainScript, RouteFollower)
public:
    static void describe(TypeInfo& t) { describeFollower(t, /*currentPointSetInScene=*/true); }

    // Waypoint index from which a resumed drive continues; written by the station restore when
    // it starts, read by every follower one second after it starts.
    static int& SavePoint;

    FollowerKind kind() const override { return FollowerKind::Locomotive; }
};

}  // namespace tsim
