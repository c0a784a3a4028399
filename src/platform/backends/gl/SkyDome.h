#pragma once
// The sky's geometry: the half of the sphere of directions above the horizon, in rings that
// crowd towards the horizon where the gradient changes fastest, as a list of triangles.
#include <vector>

#include "platform/core/Math.h"

namespace tsim::gl {

struct SkyDome {
    static constexpr int kAround = 32;  // segments round the horizon
    // Elevations of the rings, degrees, from the horizon to the zenith.
    static constexpr float kRings[] = {0, 1, 2.5f, 5, 8, 12, 18, 26, 36, 50, 65, 80, 90};

    // Unit directions, three to a triangle.
    static std::vector<Vec3> triangles();
};

}  // namespace tsim::gl
