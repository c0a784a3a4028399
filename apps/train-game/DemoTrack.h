#pragma once
// The line of the demo: a gentle S-curve sampled every metre, with the distance along it, so
// things can be placed and moved by "metres from the start".
#include <vector>

#include "platform/core/Math.h"

namespace tsim::demo {

class DemoTrack {
public:
    static constexpr float kStart = -220, kEnd = 520;  // z of the ends, metres

    DemoTrack();
    float length() const { return distances_.back(); }
    // The centre line at a distance from the start (clamped to the line).
    Vec3 pointAt(float distance) const;
    Vec3 directionAt(float distance) const;
    // The side offset of the line at a z: how far x is from the line there.
    static float xAt(float z);

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

}  // namespace tsim::demo
