#include "levels/ScenerySection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "levels/GroundColours.h"
#include "levels/LevelContext.h"
#include "levels/LineClearance.h"
#include "levels/LineStructures.h"
#include "levels/Terrain.h"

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

// The ground in tiles of three finenesses: cells of 27 m by the line, where the embankments and
// cuttings are, 53 m a little further, and 160 m out to the horizon. Where a tile meets a
// coarser one, its edge corners lie on the coarser edge, so no crack opens between them.
class GroundTiles {
public:
    static constexpr float kCoarse = 640, kFine = 160;
    static constexpr int kCoarseCells = 4;     // cells a side of a coarse tile
    static constexpr int kCells = 3;           // of a middle one
    static constexpr int kNearCells = 6;       // of a tile by the line
    static constexpr int kRiverCells = 16;     // of a tile a river runs through: its banks follow its bends
    static constexpr float kNearWithin = 150;  // metres from the line to a tile's middle
    static constexpr float kFineWithin = 420;  // metres from the line where the tiles are not coarse
    static constexpr float kPad = 1300;        // metres of ground around everything on the line

    GroundTiles(LevelContext& level, const Terrain& terrain)
        : level_(level), terrain_(terrain), colours_(terrain, GroundPalette::fromMaterials()) {}

    void build() {
        Vec3 lo(1e9f), hi(-1e9f);
        const TrackLine& line = level_.geometry.main();
        for (float s = -200; s <= line.length() + 200; s += 50) {
            lo = glm::min(lo, line.pointAt(s));
            hi = glm::max(hi, line.pointAt(s));
        }
        for (const Siding& siding : level_.geometry.sidings()) {
            lo = glm::min(lo, siding.line.pointAt(siding.line.length()));
            hi = glm::max(hi, siding.line.pointAt(siding.line.length()));
        }
        x0_ = std::floor((lo.x - kPad) / kCoarse) * kCoarse;
        z0_ = std::floor((lo.z - kPad) / kCoarse) * kCoarse;
        columns_ = static_cast<int>(std::ceil((hi.x + kPad - x0_) / kCoarse));
        rows_ = static_cast<int>(std::ceil((hi.z + kPad - z0_) / kCoarse));
        const int per = kPer;
        step_.assign(static_cast<size_t>(columns_ * per * rows_ * per), kCoarse / kCoarseCells);
        for (int k = 0; k < rows_; ++k)
            for (int i = 0; i < columns_; ++i) {
                const float cx = x0_ + (static_cast<float>(i) + 0.5f) * kCoarse, cz = z0_ + (static_cast<float>(k) + 0.5f) * kCoarse;
                if (terrain_.distanceToLine(cx, cz) >= kFineWithin + kCoarse * 0.71f) continue;
                for (int b = 0; b < per; ++b)
                    for (int a = 0; a < per; ++a) {
                        const int fi = i * per + a, fk = k * per + b;
                        const float fx = x0_ + (static_cast<float>(fi) + 0.5f) * kFine, fz = z0_ + (static_cast<float>(fk) + 0.5f) * kFine;
                        const int cells = byRiver(fx, fz) ? kRiverCells : terrain_.distanceToLine(fx, fz) < kNearWithin ? kNearCells : kCells;
                        step_[static_cast<size_t>(fk * columns_ * per + fi)] = kFine / static_cast<float>(cells);
                    }
            }
        for (int k = 0; k < rows_; ++k)
            for (int i = 0; i < columns_; ++i) {
                const float x = x0_ + static_cast<float>(i) * kCoarse, z = z0_ + static_cast<float>(k) * kCoarse;
                if (stepAt(x + 1, z + 1) >= kCoarse / kCoarseCells) {
                    tile(x, z, kCoarse, kCoarseCells);
                    continue;
                }
                for (int b = 0; b < per; ++b)
                    for (int a = 0; a < per; ++a) {
                        const float fx = x + static_cast<float>(a) * kFine, fz = z + static_cast<float>(b) * kFine;
                        tile(fx, fz, kFine, static_cast<int>(std::lround(kFine / stepAt(fx + 1, fz + 1))));
                    }
            }
    }

private:
    static constexpr int kPer = static_cast<int>(kCoarse / kFine);

    // Whether a river's valley reaches into the 160 m square around the point (looked for every
    // 40 m, finer than the narrowest valley).
    bool byRiver(float cx, float cz) const {
        for (int b = -2; b <= 2; ++b)
            for (int a = -2; a <= 2; ++a)
                if (terrain_.inRiverValley(cx + static_cast<float>(a) * kFine / 4, cz + static_cast<float>(b) * kFine / 4)) return true;
        return false;
    }

    // The cell size of the tile over a point (off the grid's lines); coarse outside the grid.
    float stepAt(float x, float z) const {
        const int i = static_cast<int>(std::floor((x - x0_) / kFine)), k = static_cast<int>(std::floor((z - z0_) / kFine));
        if (i < 0 || k < 0 || i >= columns_ * kPer || k >= rows_ * kPer) return kCoarse / kCoarseCells;
        return step_[static_cast<size_t>(k * columns_ * kPer + i)];
    }

    // The ground at a corner: its height and colour.
    struct Corner {
        float height;
        Color color;
    };
    Corner sample(float x, float z) const {
        const float h = terrain_.heightAt(x, z);
        return {h, colours_.at(x, z, h)};
    }

    // A corner on a tile's edge next to a coarser tile lies on the straight line between that
    // tile's corners either side of it, and takes its colour between theirs.
    Corner corner(float x, float z, float step, bool west, bool east, bool south, bool north) const {
        auto along = [&](float u, float origin, float fixed, bool xRuns, float coarser) {
            const float a = origin + std::floor((u - origin) / coarser + 1e-4f) * coarser, b = a + coarser, t = (u - a) / coarser;
            const Corner ca = xRuns ? sample(a, fixed) : sample(fixed, a);
            const Corner cb = xRuns ? sample(b, fixed) : sample(fixed, b);
            const Color& ka = ca.color;
            const Color& kb = cb.color;
            return Corner{ca.height + (cb.height - ca.height) * t,
                          {ka.r + (kb.r - ka.r) * t, ka.g + (kb.g - ka.g) * t, ka.b + (kb.b - ka.b) * t, 1}};
        };
        const float across = step / 2;
        if (south || north) {
            const float coarser = stepAt(x + 0.5f, south ? z - across : z + across);
            if (coarser > step) return along(x, x0_, z, true, coarser);
        }
        if (west || east) {
            const float coarser = stepAt(west ? x - across : x + across, z + 0.5f);
            if (coarser > step) return along(z, z0_, x, false, coarser);
        }
        return sample(x, z);
    }

    void tile(float x, float z, float side, int cells) {
        const float step = side / static_cast<float>(cells);
        std::vector<float> heights, tints;
        heights.reserve(static_cast<size_t>((cells + 1) * (cells + 1)));
        tints.reserve(3 * heights.capacity());
        float lowest = 1e9f;
        for (int k = 0; k <= cells; ++k)
            for (int i = 0; i <= cells; ++i) {
                const float px = x + step * static_cast<float>(i), pz = z + step * static_cast<float>(k);
                const Corner c = corner(px, pz, step, i == 0, i == cells, k == 0, k == cells);
                const float h = SceneDocument::round(c.height);
                heights.push_back(h);
                for (float v : {c.color.r, c.color.g, c.color.b}) tints.push_back(std::round(v * 1000) / 1000);
                lowest = std::min(lowest, h);
            }
        const Vec3 centre(x + side / 2, 0, z + side / 2);
        json ground = SceneDocument::object(level_.doc.uniqueId("ground"), "Ground");
        SceneDocument::place(ground, centre);
        SceneDocument::component(ground, "MeshRenderer",
                                 {{"mesh", "terrain"}, {"size", SceneDocument::vec(Vec3(side, 1, side))}, {"segments", cells},
                                  {"heights", std::move(heights)}, {"tints", std::move(tints)},
                                  {"materials", json::array({"level_ground"})}});
        level_.doc.add(Layer::Scenery, std::move(ground));
        if (lowest < Terrain::kWaterLevel) {
            json water = SceneDocument::object(level_.doc.uniqueId("water"), "Water");
            SceneDocument::place(water, Vec3(centre.x, Terrain::kWaterLevel, centre.z));
            SceneDocument::component(water, "MeshRenderer", {{"mesh", "plane"}, {"size", SceneDocument::vec(Vec3(side, 1, side))},
                                                              {"materials", json::array({"level_water"})}});
            level_.doc.add(Layer::Scenery, std::move(water));
        }
    }

    LevelContext& level_;
    const Terrain& terrain_;
    const GroundColours colours_;
    float x0_ = 0, z0_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<float> step_;  // the cell size of each 160 m square
};

}  // namespace

void ScenerySection::build(LevelContext& level) {
    const TrackLine& line = level.geometry.main();
    const RouteScenery& sc = level.route.scenery;

    // The sun high in a clear sky, or low and orange under a sky that glows at the horizon.
    const bool dusk = sc.time == TimeOfDay::Dusk;
    json sun = SceneDocument::object(level.doc.uniqueId("sun"), "Sun");
    SceneDocument::placeEuler(sun, Vec3(0, 200, 0), dusk ? Vec3(13, 20, 0) : Vec3(50, 30, 0));
    SceneDocument::component(sun, "Light", dusk ? json{{"type", "directional"}, {"intensity", 1.0}, {"color", {1.0, 0.66, 0.42, 1}}}
                                                : json{{"type", "directional"}, {"intensity", 1.1}});
    json sky = dusk ? json{{"zenith", {0.20, 0.28, 0.54, 1}}, {"horizon", {0.95, 0.67, 0.48, 1}},
                           {"ambientSky", {0.56, 0.5, 0.62, 1}}, {"ambientGround", {0.4, 0.32, 0.28, 1}}}
                    : json::object();
    // A misty morning: a paler horizon the land fades into sooner.
    if (sc.fog > 0) {
        sky["fogDistance"] = sc.fog;
        if (!dusk) sky["horizon"] = {0.84, 0.87, 0.9, 1};
    }
    if (!sky.empty()) SceneDocument::component(sun, "Sky", std::move(sky));
    level.doc.add(Layer::Scenery, std::move(sun));

    // The land is shaped around everything the other sections placed on the ground.
    const Terrain terrain(level.route, level.geometry, level.doc.groundPlaces(3));
    GroundTiles(level, terrain).build();
    LineStructures::build(level, terrain);

    rails(level, line, -60, line.length() + 60, "rail");
    for (size_t k = 0; k < level.geometry.sidings().size(); ++k) {
        const Siding& siding = level.geometry.sidings()[k];
        rails(level, siding.line, 20, siding.line.length(), "sidingRail" + std::to_string(k + 1));
    }

    const LineClearance clearance(level.geometry);
    SceneryRandom random(sc.seed);
    // A place beside the line, clear of the rails and above the water, standing on the ground.
    auto spot = [&](float minAcross, float maxAcross, float margin, Vec3& out) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const float s = random.range(0, line.length());
            const float side = random.next() < 0.5f ? -1.0f : 1.0f;
            Vec3 p = level.beside(s, side * random.range(minAcross, maxAcross));
            p.y = terrain.heightAt(p.x, p.z);
            if (p.y > Terrain::kWaterLevel + 0.4f && clearance.clearOf(p, margin)) {
                out = p;
                return true;
            }
        }
        return false;
    };
    auto countryOf = [&](const Vec3& p) { return terrain.countryAt(p.x, p.z); };
    Vec3 p;
    for (int i = 0; i < sc.trees; ++i)
        if (spot(14, 160, 12, p) && !(countryOf(p) == Country::City && random.next() < 0.5f))
            level.prefab(Layer::Scenery, random.next() < 0.5f ? "Tree" : "PineTree", "tree", p, random.range(0, 360));
    // Woods on the hills.
    for (int i = 0; i < sc.trees / 2; ++i)
        if (spot(30, 300, 12, p) && countryOf(p) == Country::Hills)
            level.prefab(Layer::Scenery, "PineTree", "tree", p, random.range(0, 360));
    // A house stands a little into the ground, so that on a slope no corner hangs in the air.
    const Vec3 footing(0, -0.4f, 0);
    for (int i = 0; i < sc.houses; ++i)
        if (spot(30, 120, 24, p)) level.prefab(Layer::Scenery, "House", "house", p + footing, random.range(0, 360));
    // The outskirts of a town: more houses, and blocks of flats behind them.
    for (int i = 0; i < sc.houses * 4; ++i)
        if (spot(30, 140, 24, p) && countryOf(p) == Country::City)
            level.prefab(Layer::Scenery, "House", "house", p + footing, random.range(0, 360));
    for (int i = 0; i < sc.houses * 5; ++i)
        if (spot(45, 240, 28, p) && countryOf(p) == Country::City) {
            json block = SceneDocument::object(level.doc.uniqueId("block"), "Block");
            const float w = random.range(14, 26), h = random.range(9, 34), d = random.range(12, 20);
            SceneDocument::place(block, p + Vec3(0, h / 2 - 0.5f, 0), random.range(0, 90));
            const char* walls[] = {"level_wall_1", "level_wall_2", "level_wall_3"};
            SceneDocument::component(block, "MeshRenderer", {{"mesh", "box"}, {"size", SceneDocument::vec(Vec3(w, h, d))},
                                                              {"materials", json::array({walls[static_cast<int>(random.next() * 2.999f)]})}});
            level.doc.add(Layer::Scenery, std::move(block));
        }
    // Peaks far off, standing on the ridges.
    for (int i = 0; i < sc.hills; ++i)
        if (spot(650, 1100, 400, p) && countryOf(p) != Country::City) {
            json hill = SceneDocument::object(level.doc.uniqueId("hill"), "Hill");
            const float w = random.range(220, 420), h = random.range(70, 160);
            SceneDocument::place(hill, p + Vec3(0, h / 2 - 12, 0));
            SceneDocument::component(hill, "MeshRenderer", {{"mesh", "cone"}, {"size", SceneDocument::vec(Vec3(w, h, w))},
                                                             {"segments", 9}, {"materials", json::array({"level_hill"})}});
            level.doc.add(Layer::Scenery, std::move(hill));
        }
}

}  // namespace tsim
