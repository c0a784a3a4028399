#include "levels/LineStructures.h"

#include <cmath>

#include "levels/LevelContext.h"
#include "levels/Terrain.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

constexpr float kDeckPiece = 10;     // metres of bridge deck per piece, following the line
constexpr float kPierEvery = 20;     // metres between the piers standing in the river
constexpr float kDeckUnder = -0.9f;  // the underside of the deck; its top carries the ballast
constexpr float kMastEvery = 60;     // metres between the overhead line's masts
constexpr float kMastAcross = 3.4f;  // from the track's middle, on the right: the platforms and signals are left
constexpr float kWireHeight = 6.2f;

void box(LevelContext& level, const std::string& name, const Vec3& at, float heading, const Vec3& size, const char* material) {
    json o = SceneDocument::object(level.doc.uniqueId(name), name);
    SceneDocument::place(o, at, heading);
    SceneDocument::component(o, "MeshRenderer",
                             {{"mesh", "box"}, {"size", SceneDocument::vec(size)}, {"materials", json::array({material})}});
    level.doc.add(Layer::Scenery, std::move(o));
}

// A deck on piers between two stone abutments, with steel girders either side of the track.
void bridge(LevelContext& level, const Terrain& terrain, const Terrain::River& river) {
    const TrackLine& line = level.geometry.main();
    const float from = river.s - Terrain::kRiverSpan, to = river.s + Terrain::kRiverSpan;
    for (float s = from; s < to - 0.01f; s += kDeckPiece) {
        const float mid = s + kDeckPiece / 2, heading = line.headingAt(mid);
        box(level, "BridgeDeck", level.beside(mid, 0, kDeckUnder / 2), heading, Vec3(4.8f, -kDeckUnder, kDeckPiece + 0.05f),
            "level_bridge_stone");
        for (float side : {-1.0f, 1.0f})
            box(level, "BridgeGirder", level.beside(mid, side * 2.55f, 0.05f), heading, Vec3(0.3f, 1.9f, kDeckPiece + 0.05f),
                "level_bridge_steel");
    }
    for (float s = from + kPierEvery; s < to - 1; s += kPierEvery) {
        const Vec3 at = level.beside(s, 0);
        const float ground = terrain.heightAt(at.x, at.z) - 0.5f;  // set into the river bed
        if (ground > kDeckUnder - 0.2f) continue;
        box(level, "BridgePier", Vec3(at.x, (ground + kDeckUnder) / 2, at.z), line.headingAt(s), Vec3(3.8f, kDeckUnder - ground, 1.6f),
            "level_bridge_stone");
    }
    for (float s : {from, to})
        box(level, "BridgeAbutment", level.beside(s, 0, -1.6f), line.headingAt(s), Vec3(6.4f, 3.4f, 2.4f), "level_bridge_stone");
}

// Where no mast may stand: on a bridge, in a tunnel, at a road, by a board, on a siding.
bool mastBlocked(const LevelContext& level, const Terrain& terrain, float s, const Vec3& foot) {
    for (const Terrain::River& r : terrain.rivers())
        if (std::abs(s - r.s) < Terrain::kRiverSpan + 4) return true;
    for (const Stretch& t : level.route.tunnels)
        if (s > t.from - 8 && s < t.to + 8) return true;
    for (const RouteCrossing& c : level.route.crossings)
        if (std::abs(s - c.at) < 14) return true;
    for (const SpeedBoard& b : level.route.speedBoards)
        if (std::abs(s - (b.at - 30)) < 6) return true;
    for (const Siding& siding : level.geometry.sidings())
        if (siding.line.nearest(foot).distance < 3.5f) return true;
    return false;
}

// Masts on the right of the line with an arm out over the track, the wire hung from arm to arm.
void overheadLine(LevelContext& level, const Terrain& terrain) {
    const TrackLine& line = level.geometry.main();
    const float length = line.length();
    float last = -1;  // where the wire's last span ended, or -1
    for (float s = 0; s <= length + 40; s += kMastEvery) {
        const float heading = line.headingAt(s);
        const Vec3 foot = level.beside(s, kMastAcross);
        if (last >= 0) {
            // The wire follows the line from one place to the next: a chord, close enough on its curves.
            const Vec3 a = level.beside(last, 0, kWireHeight), b = level.beside(s, 0, kWireHeight);
            const Vec3 d = b - a;
            const float span = std::sqrt(d.x * d.x + d.z * d.z);
            box(level, "Wire", (a + b) * 0.5f, glm::degrees(std::atan2(d.x, d.z)), Vec3(0.02f, 0.02f, span), "level_wire");
        }
        last = s;
        if (mastBlocked(level, terrain, s, foot)) continue;
        const float ground = std::min(0.0f, terrain.heightAt(foot.x, foot.z));
        box(level, "Mast", Vec3(foot.x, (ground + kWireHeight + 0.6f) / 2, foot.z), heading,
            Vec3(0.28f, kWireHeight + 0.6f - ground, 0.28f), "level_mast");
        box(level, "MastArm", level.beside(s, kMastAcross / 2, kWireHeight + 0.45f), heading, Vec3(kMastAcross + 0.4f, 0.14f, 0.14f),
            "level_mast");
    }
}

}  // namespace

void LineStructures::build(LevelContext& level, const Terrain& terrain) {
    for (const Terrain::River& r : terrain.rivers()) bridge(level, terrain, r);
    if (level.route.scenery.electric) overheadLine(level, terrain);
}

}  // namespace tsim
