#pragma once
#include "movement/RouteFollower.h"

namespace tsim {

// A coach behind the locomotive: the same follower with the coaches' reach distances and plans.
class TrainCoach1 : public RouteFollower {
    TSIM_TYPE(TrainCoach1, RouteFollower)
public:
    static void describe(TypeInfo& t) { describeFollower(t, /*currentPointSetInScene=*/true); }
    FollowerKind kind() const override { return FollowerKind::Coach; }
};

}  // namespace tsim
