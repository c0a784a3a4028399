#include "levels/LineClearance.h"

#include "levels/RouteGeometry.h"

namespace tsim {

namespace {
constexpr float kEvery = 8;  // metres between samples
}

LineClearance::LineClearance(const RouteGeometry& geometry) {
    const TrackLine& line = geometry.main();
    for (float s = -80; s <= line.length() + 80; s += kEvery) samples_.push_back(line.pointAt(s));
    for (const Siding& siding : geometry.sidings())
        for (float u = 0; u <= siding.line.length(); u += kEvery) samples_.push_back(siding.line.pointAt(u));
}

bool LineClearance::clearOf(const Vec3& p, float margin) const {
    // Samples lie kEvery apart, so a point between two is at most half that nearer than either.
    const float limit = (margin + kEvery / 2) * (margin + kEvery / 2);
    for (const Vec3& q : samples_) {
        const float dx = q.x - p.x, dz = q.z - p.z;
        if (dx * dx + dz * dz < limit) return false;
    }
    return true;
}

}  // namespace tsim
