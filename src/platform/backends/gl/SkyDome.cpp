/*
 * Joins neighbouring rings of unit directions into a plain triangle list, repeating shared corners
 * instead of indexing them.
 */
#include "platform/backends/gl/SkyDome.h"

#include <cmath>
#include <iterator>

namespace tsim::gl {

std::vector<Vec3> SkyDome::triangles() {
    auto at = [](float elevationDegrees, int step) {
        const float e = glm::radians(elevationDegrees);
        const float a = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(kAround);
        return Vec3(std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a));
    };
    std::vector<Vec3> out;
    for (size_t r = 0; r + 1 < std::size(kRings); ++r)
        for (int s = 0; s < kAround; ++s) {
            const Vec3 a = at(kRings[r], s), b = at(kRings[r], s + 1), c = at(kRings[r + 1], s + 1), d = at(kRings[r + 1], s);
            // Each quad becomes two triangles; in the last ring c and d meet at the zenith,
            // leaving a, c, d almost without area.
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    return out;
}

}  // namespace tsim::gl
