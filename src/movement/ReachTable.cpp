/*
 * Looks up the reach distance for a speed and level, with one table for the locomotive and one for
 * coaches; a wide level overrides the speed steps.
 */
#include "movement/ReachTable.h"

#include <algorithm>
#include <array>

namespace tsim {
namespace {

// Levels 10 and 11 have widely spaced waypoints, so the locomotive uses one wide reach there.
constexpr std::array<int, 2> kWideLevels{10, 11};
constexpr std::array<ReachStep, 3> kLocomotiveSteps{{{140, 5}, {100, 4}, {50, 3}}};
constexpr std::array<ReachStep, 4> kCoachSteps{{{160, 8}, {140, 7}, {100, 6}, {50, 4}}};

}  // namespace

float ReachTable::at(int speed, int levelNo) const {
    if (std::find(wideLevels.begin(), wideLevels.end(), levelNo) != wideLevels.end()) return wideReach;
    // The first threshold met wins: at speed 120 the locomotive fails 140, meets 100 and gets 4;
    // at 30 it gets belowAll, 2.
    for (const ReachStep& s : bySpeed)
        if (speed >= s.fromSpeed) return s.distance;
    return belowAll;
}

const ReachTable& ReachTable::locomotive() {
    static const ReachTable t{kLocomotiveSteps, 2, kWideLevels, 11};
    return t;
}

const ReachTable& ReachTable::coach() {
    static const ReachTable t{kCoachSteps, 3, {}, 0};
    return t;
}

}  // namespace tsim
