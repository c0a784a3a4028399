#pragma once
// The kilometres the drive's counter shows at each place of the main line. The counter scales
// the straight-line distance to the next station into that leg's km and never counts back, so a
// speed band authored at a place is turned into the km mark at which the counter reaches it.
#include <vector>

#include "levels/Route.h"
#include "levels/RouteGeometry.h"

namespace tsim {

class KmModel {
public:
    KmModel(const Route& route, const RouteGeometry& geometry);

    // The km shown with the locomotive at `s` (the highest value reached up to there).
    float kmAt(float s) const;
    // The first place at which the counter shows at least `km`.
    float placeOf(float km) const;
    float total() const { return total_; }

    // The loco's "Train" collider reaches a stop zone this far before the zone's start.
    static constexpr float kColliderReach = 2;

private:
    static constexpr float kStep = 1;  // metres between samples
    std::vector<float> km_;            // sample i at s = startAt + i × kStep
    float start_ = 0;
    float total_ = 0;
};

}  // namespace tsim
