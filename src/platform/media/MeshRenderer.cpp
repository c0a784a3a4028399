#include "platform/media/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/media/BlockLetters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace tsim {

TSIM_REGISTER(MeshRenderer);

void MeshRenderer::describe(TypeInfo& t) {
    t.enumField("mesh", &MeshRenderer::mesh, {"box", "cylinder", "cone", "sphere", "plane", "quad", "terrain", "lettering"});
    t.field("size", &MeshRenderer::size);
    t.field("segments", &MeshRenderer::segments, FieldRange{kMinSegments, kMaxSegments});
    t.field("heights", &MeshRenderer::heights);
    t.field("tints", &MeshRenderer::tints);
    t.field("text", &MeshRenderer::text);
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
        case MeshKind::Cylinder:
        case MeshKind::Cone: half = Vec3(s.x, s.y, s.x) * 0.5f; break;
        case MeshKind::Sphere: half = Vec3(s.x) * 0.5f; break;
        case MeshKind::Plane: half = Vec3(s.x, 0, s.z) * 0.5f; break;
        case MeshKind::Quad: half = Vec3(s.x, s.y, 0) * 0.5f; break;
        case MeshKind::Terrain: {
            const std::vector<float>& h = effectiveHeights();
            const auto [lo, hi] = h.empty() ? std::pair(0.0f, 0.0f) : std::pair(*std::min_element(h.begin(), h.end()),
                                                                                 *std::max_element(h.begin(), h.end()));
            return {Vec3(-s.x / 2, lo, -s.z / 2), Vec3(s.x / 2, hi, s.z / 2)};
        }
        case MeshKind::Lettering: {
            const float cell = s.y / static_cast<float>(BlockLetters::kRows);
            half = Vec3(cell * static_cast<float>(BlockLetters::width(text)), s.y, s.z) * 0.5f;
            break;
        }
    }
    return {-half, half};
}

const std::vector<float>& MeshRenderer::effectiveHeights() const {
    static const std::vector<float> flat;
    if (mesh != MeshKind::Terrain) return flat;
    const auto corners = static_cast<size_t>(effectiveSegments() + 1);
    if (heights.size() != corners * corners) return flat;
    for (float h : heights)
        if (!std::isfinite(h)) return flat;
    return heights;
}

const std::vector<float>& MeshRenderer::effectiveTints() const {
    static const std::vector<float> plain;
    if (mesh != MeshKind::Terrain) return plain;
    const auto corners = static_cast<size_t>(effectiveSegments() + 1);
    if (tints.size() != 3 * corners * corners) return plain;
    for (float t : tints)
        if (!std::isfinite(t)) return plain;
    return tints;
}

namespace {
// FNV-1a over the values' bits, on from `key`.
std::uint64_t hashOf(const std::vector<float>& values, std::uint64_t key) {
    for (float v : values) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        key = (key ^ bits) * 1099511628211ull;
    }
    return key;
}
}  // namespace

std::uint64_t MeshRenderer::heightsKey() const {
    const std::vector<float>& h = effectiveHeights();
    if (h.empty()) return 0;
    const std::uint64_t key = hashOf(h, 1469598103934665603ull);
    return key ? key : 1;  // never 0, which means "flat"
}

std::uint64_t MeshRenderer::shapeKey() const {
    if (mesh == MeshKind::Terrain) {
        const std::vector<float>& t = effectiveTints();
        if (t.empty()) return heightsKey();
        const std::uint64_t key = hashOf(t, heightsKey() ^ 0x9e3779b97f4a7c15ull);
        return key ? key : 1;
    }
    if (mesh != MeshKind::Lettering) return 0;
    std::uint64_t key = 1469598103934665603ull;
    for (char c : text) key = (key ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return key;
}

}  // namespace tsim
