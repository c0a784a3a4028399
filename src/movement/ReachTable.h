#pragma once
// How close a follower must come to its waypoint before it heads for the next one. Faster
// trains step further per frame, so they need a wider reach to avoid overshooting.
#include <span>

namespace tsim {

struct ReachStep {
    int fromSpeed;  // this distance applies at this speed and above
    float distance;
};

struct ReachTable {
    std::span<const ReachStep> bySpeed;  // highest threshold first
    float belowAll;                      // below the lowest threshold
    std::span<const int> wideLevels;     // levels with a fixed reach at every speed
    float wideReach;

    float at(int speed, int levelNo) const;

    static const ReachTable& locomotive();
    static const ReachTable& coach();
};

}  // namespace tsim
