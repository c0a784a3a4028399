#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace tsim {

// An axis-aligned box in world space: the coarse shape the static index sorts by.
struct Aabb {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    // Touching counts as overlapping, as it does for the exact test.
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Aabb merged(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Vec3 centre() const { return (min + max) * 0.5f; }
};

}  // namespace tsim
