/*
 * Fills the level's scenery layer in one pass: sun, ground plane and rails first, then trees,
 * houses and hills scattered at random. The scattered props come from one random stream seeded by
 * the route, so adding a draw, or changing a count or the order of the loops, moves whatever is
 * placed after it. Track positions are sampled into a point list before scattering starts, and
 * each candidate spot is tested against that list to keep props off the main line and the sidings.
 */
#include "levels/ScenerySection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// The route's own random numbers: the same seed gives the same scenery on every machine.
class SceneryRandom {
public:
    // Unsigned arithmetic wraps, which is well defined. The added 1 makes seed 0 start from state
    // 1: from state 0 the shifts and xors would return 0 forever.
    explicit SceneryRandom(unsigned seed) : state_(seed * 2654435761u + 1) {}
    float next() {  // 0..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // 24 bits fit a float exactly, and the largest quotient is 0xFFFFFF / 0x1000000, so the
        // result stays below 1.
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float range(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

void rails(LevelContext& level, const TrackLine& line, float from, float to, const std::string& base) {
    // A piece is laid when its middle lies before `to`, so the end is met to within half a piece.
    // From 20 to 100 the last piece starts at 92 (middle 98) and reaches 104.
    for (float s = from; s + ScenerySection::kTrackPiece / 2 < to; s += ScenerySection::kTrackPiece) {
        const float mid = s + ScenerySection::kTrackPiece / 2;
        level.prefab(Layer::Scenery, "TrackPiece", base, line.pointAt(mid), line.headingAt(mid));
    }
}

// Points along every line of the level, to keep scenery off the rails.
std::vector<Vec3> lineSamples(const LevelContext& level) {
    constexpr float kEvery = 8;
    std::vector<Vec3> out;
    const TrackLine& line = level.geometry.main();
    // Runs 80 m beyond both ends because the main rails are laid 60 m beyond them.
    for (float s = -80; s <= line.length() + 80; s += kEvery) out.push_back(line.pointAt(s));
    for (const Siding& siding : level.geometry.sidings())
        for (float u = 0; u <= siding.line.length(); u += kEvery) out.push_back(siding.line.pointAt(u));
    return out;
}

bool clearOf(const std::vector<Vec3>& samples, const Vec3& p, float margin) {
    // Samples lie 8 m apart, so a point between two is at most 4 m nearer than either.
    const float limit = (margin + 4) * (margin + 4);
    for (const Vec3& q : samples) {
        const float dx = q.x - p.x, dz = q.z - p.z;
        if (dx * dx + dz * dz < limit) return false;
    }
    return true;
}

}  // namespace

void ScenerySection::build(LevelContext& level) {
    const TrackLine& line = level.geometry.main();
    const RouteScenery& sc = level.route.scenery;

    json sun = SceneDocument::object(level.doc.uniqueId("sun"), "Sun");
    SceneDocument::placeEuler(sun, Vec3(0, 200, 0), Vec3(50, 30, 0));
    SceneDocument::component(sun, "Light", {{"type", "directional"}, {"intensity", 1.1}});
    level.doc.add(Layer::Scenery, std::move(sun));

    // The ground: a plane under the whole route.
    Vec3 lo(1e9f), hi(-1e9f);
    // Only a point every 50 m, and each siding's far end, is measured; the padding below makes up
    // for what the bounds miss between them.
    for (float s = -200; s <= line.length() + 200; s += 50) {
        const Vec3 p = line.pointAt(s);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (const Siding& siding : level.geometry.sidings()) {
        lo = glm::min(lo, siding.line.pointAt(siding.line.length()));
        hi = glm::max(hi, siding.line.pointAt(siding.line.length()));
    }
    // Hill centres are drawn up to 520 m across the line, so 600 m keeps them over the plane.
    const float pad = 600;
    json ground = SceneDocument::object(level.doc.uniqueId("ground"), "Ground");
    SceneDocument::place(ground, Vec3((lo.x + hi.x) / 2, -0.05f, (lo.z + hi.z) / 2));
    SceneDocument::component(ground, "MeshRenderer",
                             {{"mesh", "plane"}, {"size", SceneDocument::vec(Vec3(hi.x - lo.x + 2 * pad, 1, hi.z - lo.z + 2 * pad))},
                              {"materials", json::array({"level_grass"})}});
    level.doc.add(Layer::Scenery, std::move(ground));

    rails(level, line, -60, line.length() + 60, "rail");
    for (size_t k = 0; k < level.geometry.sidings().size(); ++k) {
        const Siding& siding = level.geometry.sidings()[k];
        // The siding's own rails begin 20 m along it, leaving the first stretch at the junction to
        // the main line's pieces.
        rails(level, siding.line, 20, siding.line.length(), "sidingRail" + std::to_string(k + 1));
    }

    const std::vector<Vec3> samples = lineSamples(level);
    SceneryRandom random(sc.seed);
    // Each attempt uses three draws: place, side and distance. After eight rejected attempts `out`
    // is left alone and the caller skips the object, so the route's counts are upper limits.
    auto spot = [&](float minAcross, float maxAcross, float margin, Vec3& out) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float s = random.range(0, line.length());
            const float side = random.next() < 0.5f ? -1.0f : 1.0f;
            const Vec3 p = level.beside(s, side * random.range(minAcross, maxAcross));
            if (clearOf(samples, p, margin)) {
                out = p;
                return true;
            }
        }
        return false;
    };
    Vec3 p;
    for (int i = 0; i < sc.trees; ++i)
        if (spot(14, 160, 12, p)) level.prefab(Layer::Scenery, random.next() < 0.5f ? "Tree" : "PineTree", "tree", p, random.range(0, 360));
    for (int i = 0; i < sc.houses; ++i)
        if (spot(30, 120, 24, p)) level.prefab(Layer::Scenery, "House", "house", p, random.range(0, 360));
    // The 200 m margin exceeds half the widest hill (360 / 2 = 180), so a hill's foot stops short
    // of the rails.
    for (int i = 0; i < sc.hills; ++i)
        if (spot(260, 520, 200, p)) {
            json hill = SceneDocument::object(level.doc.uniqueId("hill"), "Hill");
            SceneDocument::place(hill, p);
            const float w = random.range(180, 360), h = random.range(50, 140);
            SceneDocument::component(hill, "MeshRenderer", {{"mesh", "cone"}, {"size", SceneDocument::vec(Vec3(w, h, w))},
                                                             {"segments", 10}, {"materials", json::array({"level_hill"})}});
            level.doc.add(Layer::Scenery, std::move(hill));
        }
}

}  // namespace tsim
