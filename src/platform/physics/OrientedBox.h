#pragma once
#include "platform/physics/Aabb.h"

namespace tsim {

// A box in world space: a centre, three unit axes at right angles and the half size along each.
struct OrientedBox {
    Vec3 centre{0, 0, 0};
    Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 halfSize{0.5f, 0.5f, 0.5f};

    // The smallest axis-aligned box around this one.
    Aabb bounds() const;
    // Separating-axis test over the 15 candidate axes (3 + 3 faces, 9 edge pairs). Touching
    // boxes overlap; so do flat boxes (a size of 0), which track-side triggers often are.
    bool overlaps(const OrientedBox& other) const;
};

}  // namespace tsim
