/*
 * Keeps the authored mesh kind, size and segment count as written and cleans them on each read, so
 * localBounds works from the cleaned size.
 */
#include "platform/media/MeshRenderer.h"

#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace tsim {

TSIM_REGISTER(MeshRenderer);

void MeshRenderer::describe(TypeInfo& t) {
    t.enumField("mesh", &MeshRenderer::mesh, {"box", "cylinder", "cone", "sphere", "plane", "quad"});
    t.field("size", &MeshRenderer::size);
    t.field("segments", &MeshRenderer::segments);
}

Vec3 MeshRenderer::effectiveSize() const {
    // The finite test also turns infinity into 0, so no bound becomes infinite or NaN.
    auto fix = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    return {fix(size.x), fix(size.y), fix(size.z)};
}

int MeshRenderer::effectiveSegments() const { return std::clamp(segments, kMinSegments, kMaxSegments); }

MeshBounds MeshRenderer::localBounds() const {
    const Vec3 s = effectiveSize();
    Vec3 half;
    switch (mesh) {
        case MeshKind::Box: half = s * 0.5f; break;
        // Round kinds take their depth from the diameter: size (2, 3, 9) gives half (1, 1.5, 1),
        // and the 9 is ignored.
        case MeshKind::Cylinder:
        case MeshKind::Cone: half = Vec3(s.x, s.y, s.x) * 0.5f; break;
        case MeshKind::Sphere: half = Vec3(s.x) * 0.5f; break;
        case MeshKind::Plane: half = Vec3(s.x, 0, s.z) * 0.5f; break;
        case MeshKind::Quad: half = Vec3(s.x, s.y, 0) * 0.5f; break;
    }
    return {-half, half};
}

}  // namespace tsim
