#include "platform/backends/gl/FarDetail.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/media/BlockLetters.h"

namespace tsim::gl {

float FarDetail::thickness(MeshKind kind, const Vec3& size, const glm::mat4& world) {
    const Vec3 scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2])));
    Vec3 extents = size;
    switch (kind) {
        case MeshKind::Terrain: return std::numeric_limits<float>::infinity();
        case MeshKind::Lettering: return size.y * scale.y / static_cast<float>(BlockLetters::kRows);
        case MeshKind::Cylinder:
        case MeshKind::Cone: extents.z = size.x; break;
        case MeshKind::Sphere: extents = Vec3(size.x); break;
        case MeshKind::Plane: extents.y = 0; break;
        case MeshKind::Quad: extents.z = 0; break;
        case MeshKind::Box: break;
    }
    extents *= scale;
    const float lo = std::min({extents.x, extents.y, extents.z}), hi = std::max({extents.x, extents.y, extents.z});
    const float middle = extents.x + extents.y + extents.z - lo - hi;
    return std::isfinite(middle) ? middle : std::numeric_limits<float>::infinity();
}

int FarDetail::farthestBand(float thickness) {
    if (std::isnan(thickness)) return kBands - 1;
    int band = 0;
    while (band + 1 < kBands && thickness >= kBandFrom[band] * kFinestPixel) ++band;
    return band;
}

int FarDetail::bandAt(float metres) {
    int band = 0;
    while (band + 1 < kBands && metres >= kBandFrom[band]) ++band;
    return band;
}

}  // namespace tsim::gl
