#include "levels/StationDressing.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "levels/LevelContext.h"
#include "levels/LineClearance.h"
#include "levels/Terrain.h"
#include "platform/media/BlockLetters.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// In the platform's own space: x towards the track (the platform's edge at +2.5, its top at
// y = 1.1), z along the line with "ahead" the way the train runs.
struct Part {
    const char* name;
    const char* mesh;
    float x, y, ahead;
    Vec3 size;
    const char* material;
};

constexpr float kTop = 1.1f;              // the platform's surface
constexpr float kBuildingAt = -18;        // the building's middle, metres ahead of the platform's
constexpr float kBuildingFace = -3.1f;    // its wall towards the track
constexpr float kLetterHeight = 0.9f;     // the name on the building
constexpr float kNameY = 6.2f;            // the middle of its board, standing on the eaves
constexpr float kNameFace = -2.6f;        // the board's back, at the roof's edge
constexpr float kEndLetterHeight = 0.8f;  // on the board facing the arriving train
constexpr float kEndBoardAhead = 49;      // just past the platform's far end

const Part kParts[] = {
    // The building behind the platform, its doors and windows on the platform's side.
    {"StationHall", "box", -6.6f, 2.8f, kBuildingAt, {7, 5.6f, 24}, "level_station"},
    {"StationDoor", "box", kBuildingFace - 0.02f, kTop + 1.2f, kBuildingAt, {0.1f, 2.4f, 1.8f}, "level_dark"},
    {"StationWindow", "box", kBuildingFace - 0.02f, kTop + 1.5f, kBuildingAt - 7, {0.1f, 1.3f, 2.2f}, "level_window"},
    {"StationWindow", "box", kBuildingFace - 0.02f, kTop + 1.5f, kBuildingAt + 7, {0.1f, 1.3f, 2.2f}, "level_window"},
    // The canopy over the back half of the platform, on posts along its back edge.
    {"Canopy", "box", -1.35f, 3.95f, kBuildingAt, {2.6f, 0.16f, 40}, "level_canopy"},
    {"CanopyFascia", "box", -0.05f, 3.8f, kBuildingAt, {0.08f, 0.34f, 40}, "level_canopy_trim"},
    {"CanopyPost", "cylinder", -2.1f, 2.5f, kBuildingAt - 18, {0.16f, 2.8f, 0.16f}, "level_canopy_trim"},
    {"CanopyPost", "cylinder", -2.1f, 2.5f, kBuildingAt - 6, {0.16f, 2.8f, 0.16f}, "level_canopy_trim"},
    {"CanopyPost", "cylinder", -2.1f, 2.5f, kBuildingAt + 6, {0.16f, 2.8f, 0.16f}, "level_canopy_trim"},
    {"CanopyPost", "cylinder", -2.1f, 2.5f, kBuildingAt + 18, {0.16f, 2.8f, 0.16f}, "level_canopy_trim"},
    // Benches under the canopy, facing the track.
    {"BenchSeat", "box", -1.75f, kTop + 0.45f, kBuildingAt - 12, {0.5f, 0.08f, 1.8f}, "level_bench"},
    {"BenchBack", "box", -2.0f, kTop + 0.75f, kBuildingAt - 12, {0.06f, 0.45f, 1.8f}, "level_bench"},
    {"BenchFoot", "box", -1.8f, kTop + 0.22f, kBuildingAt - 12, {0.3f, 0.44f, 1.4f}, "level_dark"},
    {"BenchSeat", "box", -1.75f, kTop + 0.45f, kBuildingAt + 3, {0.5f, 0.08f, 1.8f}, "level_bench"},
    {"BenchBack", "box", -2.0f, kTop + 0.75f, kBuildingAt + 3, {0.06f, 0.45f, 1.8f}, "level_bench"},
    {"BenchFoot", "box", -1.8f, kTop + 0.22f, kBuildingAt + 3, {0.3f, 0.44f, 1.4f}, "level_dark"},
    {"BenchSeat", "box", -1.75f, kTop + 0.45f, 20, {0.5f, 0.08f, 1.8f}, "level_bench"},
    {"BenchBack", "box", -2.0f, kTop + 0.75f, 20, {0.06f, 0.45f, 1.8f}, "level_bench"},
    {"BenchFoot", "box", -1.8f, kTop + 0.22f, 20, {0.3f, 0.44f, 1.4f}, "level_dark"},
    // Lamps along the open part of the platform.
    {"LampPost", "cylinder", -2.0f, kTop + 2.0f, 8, {0.12f, 4, 0.12f}, "level_lamp"},
    {"LampHead", "box", -1.7f, kTop + 4.0f, 8, {0.7f, 0.14f, 0.3f}, "level_lamp_glass"},
    {"LampPost", "cylinder", -2.0f, kTop + 2.0f, 28, {0.12f, 4, 0.12f}, "level_lamp"},
    {"LampHead", "box", -1.7f, kTop + 4.0f, 28, {0.7f, 0.14f, 0.3f}, "level_lamp_glass"},
    {"LampPost", "cylinder", -2.0f, kTop + 2.0f, 44, {0.12f, 4, 0.12f}, "level_lamp"},
    {"LampHead", "box", -1.7f, kTop + 4.0f, 44, {0.7f, 0.14f, 0.3f}, "level_lamp_glass"},
};

float letteringWidth(const std::string& text, float height) {
    return static_cast<float>(BlockLetters::width(text)) * height / static_cast<float>(BlockLetters::kRows);
}

// A fixed number in 0..1 for a station and a count: the town looks the same every time.
float pick(unsigned seed, int station, int k) {
    unsigned h = seed * 2654435761u ^ static_cast<unsigned>(station) * 40503u ^ static_cast<unsigned>(k) * 2246822519u;
    h ^= h >> 15;
    h *= 2246822507u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

}  // namespace

void StationDressing::build(LevelContext& level, const std::string& platform, const std::string& name, float s, int side,
                            int index) {
    // The platform is turned round on the right of the line, so "ahead" runs against its z.
    const float ahead = side > 0 ? -1.0f : 1.0f;
    const float facingBack = side > 0 ? 180.0f : 0.0f;  // turns a -z face towards the arriving train
    auto add = [&](const std::string& partName, const char* mesh, const Vec3& at, const Vec3& size, const Vec3& euler,
                   const char* material, const std::string& parent, json extra = json::object()) {
        json o = SceneDocument::object(level.doc.uniqueId(platform + "_" + partName), partName, parent);
        SceneDocument::placeEuler(o, at, euler);
        json fields = {{"mesh", mesh}, {"size", SceneDocument::vec(size)}, {"materials", json::array({material})}};
        if (std::string(mesh) == "cylinder") fields["segments"] = 8;
        fields.update(extra);
        SceneDocument::component(o, "MeshRenderer", std::move(fields));
        const std::string id = o["id"];
        level.doc.add(Layer::Scenery, std::move(o));
        return id;
    };
    for (const Part& p : kParts) add(p.name, p.mesh, Vec3(p.x, p.y, p.ahead * ahead), p.size, Vec3(0), p.material, platform);

    // A hipped roof: a four-sided cone turned square to the walls and drawn out along them.
    json roofHolder = SceneDocument::object(level.doc.uniqueId(platform + "_StationRoof"), "StationRoof", platform);
    SceneDocument::place(roofHolder, Vec3(-6.6f, 6.7f, kBuildingAt * ahead));
    SceneDocument::scale(roofHolder, Vec3(1, 1, 3.1f));
    const std::string roof = roofHolder["id"];
    level.doc.add(Layer::Scenery, std::move(roofHolder));
    add("StationRoofTiles", "cone", Vec3(0), Vec3(11.3f, 2.2f, 11.3f), Vec3(0, 45, 0), "level_tile", roof, {{"segments", 4}});

    // The name along the hall's eaves, facing the track (lettering faces -z: a quarter turn
    // brings it to +x): above the canopy and the roof of a train at the platform, so that it
    // shows from the cab and from behind the train alike.
    const float nameWidth = letteringWidth(name, kLetterHeight);
    add("NameBoard", "box", Vec3(kNameFace + 0.06f, kNameY, kBuildingAt * ahead), Vec3(0.1f, 1.2f, nameWidth + 1.2f),
        Vec3(0), "level_name_board", platform);
    add("Name", "lettering", Vec3(kNameFace + 0.14f, kNameY, kBuildingAt * ahead), Vec3(0, kLetterHeight, 0.06f),
        Vec3(0, -90, 0), "level_name_letters", platform, {{"text", name}});

    // The board at the far end faces the arriving train.
    const float endWidth = letteringWidth(name, kEndLetterHeight);
    const float endY = kTop + 3.4f;
    const Vec3 endAt(-1.5f, endY, kEndBoardAhead * ahead);
    add("EndBoard", "box", endAt, Vec3(endWidth + 0.9f, 1.2f, 0.1f), Vec3(0), "level_name_board", platform);
    for (float edge : {-1.0f, 1.0f})
        add("EndBoardPost", "cylinder", Vec3(endAt.x + edge * (endWidth / 2 + 0.1f), kTop + 1.7f, endAt.z), Vec3(0.14f, 3.4f, 0.14f),
            Vec3(0), "level_lamp", platform);
    add("EndName", "lettering", endAt + Vec3(0, 0, -0.09f * ahead), Vec3(0, kEndLetterHeight, 0.06f), Vec3(0, facingBack, 0),
        "level_name_letters", platform, {{"text", name}});

    // A few houses behind the station, on level ground, their doors towards the line.
    const LineClearance clearance(level.geometry);
    const float away = static_cast<float>(side);
    const float turn = level.geometry.main().headingAt(s) + (side > 0 ? 90.0f : -90.0f);
    const unsigned seed = level.route.scenery.seed;
    std::vector<Vec3> built;
    for (int k = 0; k < 24 && built.size() < 9; ++k) {
        const float along = s - 120 + 240 * pick(seed, index, 2 * k);
        const float across = 26 + 50 * pick(seed, index, 2 * k + 1);
        Vec3 at = level.beside(along, away * across);
        if (std::abs(along - (s + kBuildingAt)) < 20 && across < 34) continue;  // the station's own yard
        if (!clearance.clearOf(at, 16)) continue;
        bool crowded = false;
        for (const Vec3& other : built) crowded = crowded || glm::distance(Vec2(at.x, at.z), Vec2(other.x, other.z)) < 15;
        if (crowded) continue;
        at.y = Terrain::kGround;
        level.prefab(Layer::Scenery, "House", "town" + std::to_string(index) + "_house", at, turn + 20 * (pick(seed, index, 100 + k) - 0.5f));
        built.push_back(at);
    }
}

}  // namespace tsim
