#include "levels/TrainSection.h"

#include <map>
#include <string>

#include "levels/LevelContext.h"
#include "levels/LookAroundSection.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

constexpr int kCoachCount = 8;
constexpr const char* kCoachTypes[] = {"TrainCoach1", "TrainCoach2", "TrainCoach3"};

// One follower's arrays: for each array of the plan, the waypoint ids, sharing the objects of
// `path` up to the junction where the array leaves the main line.
json waypointArrays(LevelContext& level, const std::string& who, float behind) {
    const RouteGeometry& g = level.geometry;
    json holder = SceneDocument::object(level.doc.uniqueId("waypoints_" + who), "Waypoints_" + who);
    const std::string holderId = holder["id"];
    level.doc.add(Layer::Waypoints, std::move(holder));

    auto addPoint = [&](const std::string& base, const Vec3& p) {
        json w = SceneDocument::object(level.doc.uniqueId(base), "WP", holderId);
        SceneDocument::place(w, p);
        std::string id = w["id"];
        level.doc.add(Layer::Waypoints, std::move(w));
        return id;
    };

    const int n = g.waypointCount();
    std::vector<std::string> mainIds;
    mainIds.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) mainIds.push_back(addPoint("wp_" + who + "_" + std::to_string(i), g.main().pointAt(g.waypointAt(i) - behind)));

    json fields = json::object();
    for (const PlanArray& array : g.arrays()) {
        json ids = json::array();
        ids.get_ref<json::array_t&>().reserve(static_cast<size_t>(n));  // one block, not a dozen regrowths
        const Siding* leaves = g.sidingOf(array);
        if (!leaves) {
            for (const std::string& id : mainIds) ids.push_back(id);
        } else {
            const Siding& siding = *leaves;
            std::string last;
            for (int i = 0; i < n; ++i) {
                const float s = g.waypointAt(i) - behind;
                if (s <= siding.junctionAt) {
                    ids.push_back(mainIds[static_cast<size_t>(i)]);
                    continue;
                }
                // Past the buffer stop every waypoint is the last one: the array stands there.
                if (last.empty() || s - siding.junctionAt <= siding.line.length() + g.spacing())
                    last = addPoint("wp_" + who + "_" + branchName(array.branch) + "_" + std::to_string(i), g.pointOn(array, s));
                ids.push_back(last);
            }
        }
        fields[branchName(array.branch)] = std::move(ids);
    }
    return fields;
}

json follower(LevelContext& level, const std::string& who, float behind, int currentPoint) {
    json fields = waypointArrays(level, who, behind);
    fields["totalTurns"] = level.route.turnPlan;
    fields["currentPoint"] = currentPoint;
    return fields;
}

void cabDesk(LevelContext& level, const std::string& cabView);

void buildLocomotive(LevelContext& level, int startWaypoint) {
    const TrackLine& line = level.geometry.main();
    const float s = level.route.startAt;
    const std::string loco = level.locomotive;
    level.doc.uniqueId(loco);

    json root = SceneDocument::object(loco, "PlayerTrain");
    SceneDocument::place(root, line.pointAt(s), line.headingAt(s));
    json fields = follower(level, "loco", 0, startWaypoint);
    fields["trainSound"] = level.doc.uniqueId("engineSound");
    SceneDocument::component(root, "TrainScript", std::move(fields));
    level.doc.add(Layer::Train, std::move(root));

    auto child = [&](const std::string& id, const std::string& name, const Vec3& at, const std::string& parent = {}) {
        json o = SceneDocument::object(id, name, parent.empty() ? loco : parent);
        SceneDocument::place(o, at);
        return o;
    };

    json sound = child("engineSound", "EngineSound", Vec3(0, 3, 0));
    SceneDocument::component(sound, "AudioSource", {{"clip", "engine_loop"}, {"loop", true}, {"volume", 0.6}});
    level.doc.add(Layer::Train, std::move(sound));

    // The moving body: only the two colliders, so that a physics step has little to walk.
    const std::string bodyId = level.doc.uniqueId("trainBody");
    json movingBody = child(bodyId, "TrainBody", Vec3(0));
    SceneDocument::component(movingBody, "Rigidbody", {{"isKinematic", true}});
    level.doc.add(Layer::Train, std::move(movingBody));

    // The trigger collider the track's triggers know the train by, at the locomotive's middle.
    json train = child(level.doc.uniqueId("trainCollider"), "Train", Vec3(0), bodyId);
    SceneDocument::component(train, "BoxCollider",
                             {{"isTrigger", false}, {"center", SceneDocument::vec(Vec3(0, 1.5f, 0))},
                              {"size", SceneDocument::vec(Vec3(2.4f, 3, 4))}});
    level.doc.add(Layer::Train, std::move(train));

    json body = child(level.doc.uniqueId("engineBody"), "Engine_New", Vec3(0), bodyId);
    SceneDocument::component(body, "BoxCollider",
                             {{"isTrigger", false}, {"center", SceneDocument::vec(Vec3(0, 2, 0))},
                              {"size", SceneDocument::vec(Vec3(3, 4, 16))}});
    level.doc.add(Layer::Train, std::move(body));

    level.prefab(Layer::Train, "Locomotive", "locoBody", Vec3(0), 0, loco);

    level.doc.uniqueId(level.blastPoint);
    level.doc.add(Layer::Train, child(level.blastPoint, "BlastPoint", Vec3(0, 2, 9)));

    json fog = child(level.doc.uniqueId(level.fogLight), "FogLight", Vec3(0, 3, 8.5f));
    SceneDocument::inactive(fog);
    SceneDocument::component(fog, "Light", {{"type", "spot"}, {"intensity", 1.5}, {"range", 120}, {"spotAngle", 40}});
    SceneDocument::component(fog, "Glow", {{"color", "#FFF2C8E6"}, {"size", 1.6}});
    level.doc.add(Layer::Train, std::move(fog));

    // Rain falls around the train wherever it is.
    json rain = child(level.doc.uniqueId(level.rainEffect), "RainEffect", Vec3(0, 18, 20));
    SceneDocument::inactive(rain);
    SceneDocument::component(rain, "ParticleEffect",
                             {{"playOnAwake", true}, {"looping", true}, {"emissionRate", 400}, {"maxParticles", 1200},
                              {"lifetime", 1.2}, {"startSpeed", 2}, {"startSize", 0.08}, {"startColor", "#B8C8E0B0"},
                              {"gravity", 20}, {"shapeSize", SceneDocument::vec(Vec3(60, 1, 80))}});
    level.doc.add(Layer::Train, std::move(rain));
    // The storm's sky comes and goes with the rain, and turns while it lasts. It sits under the
    // rain because its start plays the rain's sound: on a dry stretch that would be wrong.
    json stormSky = child(level.doc.uniqueId("stormSky"), "StormSky", Vec3(0), level.rainEffect);
    SceneDocument::component(stormSky, "Renderer", {{"materials", json::array({"level_storm_sky"})}});
    SceneDocument::component(stormSky, "Sky_Rotation", json::object());
    // Grey cloud from top to horizon, and most of the sun shut out.
    SceneDocument::component(stormSky, "Sky", {{"zenith", {0.36, 0.40, 0.46, 1}}, {"horizon", {0.62, 0.65, 0.68, 1}},
                                                {"ambientSky", {0.50, 0.53, 0.58, 1}}, {"ambientGround", {0.30, 0.30, 0.30, 1}},
                                                {"sunlight", 0.45}, {"fogDistance", 650}});  // the far land lost in the rain
    level.doc.add(Layer::Train, std::move(stormSky));

    // The coaches' places, behind the locomotive and moving with it.
    for (int k = 0; k < kCoachCount; ++k) {
        const std::string id = level.doc.uniqueId("coachPlace" + std::to_string(k));
        level.coachPlaces.push_back(id);
        const float behind = level.route.firstCoach + static_cast<float>(k) * level.route.coachPitch;
        level.doc.add(Layer::Train, child(id, "CoachPlace" + std::to_string(k), Vec3(0, 0, -behind)));
    }

    // Driving cameras: chase (the first view: close behind the locomotive, high enough to see
    // the line, its boards and signals ahead over it), cab, tunnel view, side
    // view. The holder is switched as a whole.
    level.doc.uniqueId(level.drivingCameras);
    level.doc.add(Layer::Train, child(level.drivingCameras, "DrivingCameras", Vec3(0)));
    struct View {
        const char* id;
        const char* name;
        Vec3 at;
        Vec3 euler;
        float fov;
    };
    const View views[] = {{"chaseCamera", "ChaseCamera", {-3.5f, 9, -15}, {13, 5, 0}, 58},
                          {"cabCamera", "CabCamera", {0.5f, 4.4f, 9.3f}, {5, 0, 0}, 62},
                          {"tunnelCamera", "TunnelCamera", {0, 3.2f, 9.5f}, {2, 0, 0}, 70},
                          {"sideCamera", "SideCamera", {-16, 5, 8}, {8, 120, 0}, 55}};
    for (const View& v : views) {
        const std::string id = level.doc.uniqueId(v.id);
        json cam = SceneDocument::object(id, v.name, level.drivingCameras);
        SceneDocument::placeEuler(cam, v.at, v.euler);
        // From the cab the desk fills the foot of the view: on a squarer screen the view opens
        // up and down instead of losing the windscreen's sides behind it.
        json camera = {{"enabled", false}, {"fieldOfView", v.fov}, {"nearClipPlane", 0.3}, {"farClipPlane", 1800}};
        if (std::string(v.id) == "cabCamera") camera["fitAspect"] = 16.0 / 9.0;
        SceneDocument::component(cam, "Camera", std::move(camera));
        LookAroundSection::addLook(level, cam, v.id);
        level.doc.add(Layer::Train, std::move(cam));
        level.drivingCameraList.push_back(id);
    }
    cabDesk(level, level.drivingCameraList[1]);
}

void buildCoaches(LevelContext& level, int startWaypoint) {
    const TrackLine& line = level.geometry.main();
    for (int k = 0; k < kCoachCount; ++k) {
        const float behind = level.route.firstCoach + static_cast<float>(k) * level.route.coachPitch;
        const std::string who = "coach" + std::to_string(k + 1);
        const std::string id = level.doc.uniqueId(who);
        json coach = SceneDocument::object(id, "Coach_" + std::to_string(k + 1));
        const float s = level.route.startAt - behind;
        SceneDocument::place(coach, line.pointAt(s), line.headingAt(s));
        // Hidden until the coach check shows as many as the train owns.
        SceneDocument::inactive(coach);
        json fields = follower(level, who, behind, startWaypoint);
        const char* type = kCoachTypes[k % 3];
        // Only the first coach class lets the scene set its waypoint index.
        if (std::string(type) != "TrainCoach1") fields.erase("currentPoint");
        SceneDocument::component(coach, type, std::move(fields));
        level.doc.add(Layer::Train, std::move(coach));
        level.prefab(Layer::Train, "Coach", who + "Body", Vec3(0), 0, id);
        level.coaches.push_back(id);
    }
}

// What the driver sees of the cab, in the cab view's own space (it looks along +z): the desk
// across the foot of the view with a speedometer, the throttle and the brake handle, and the
// windscreen's frame. CabDesk shows it with that view only and moves the needle and the lever.
void cabDesk(LevelContext& level, const std::string& cabView) {
    struct Part {
        const char* name;
        const char* parent;  // a part named before, or null for the desk itself
        const char* mesh;
        Vec3 at, size, euler;
        const char* material;
    };
    const Part parts[] = {
        {"CabDeskTop", nullptr, "box", {0, -0.64f, 1.0f}, {3.4f, 0.36f, 0.9f}, {0, 0, 0}, "level_cab_desk"},
        {"CabSpeedometer", nullptr, "cylinder", {-0.34f, -0.29f, 0.92f}, {0.28f, 0.02f, 0.28f}, {78, 0, 0}, "level_board"},
        {"CabThrottle", nullptr, "box", {0.34f, -0.45f, 0.88f}, {0.10f, 0.03f, 0.14f}, {0, 0, 0}, "level_dark"},
        {"CabBrakeHandle", nullptr, "box", {0.62f, -0.41f, 0.9f}, {0.05f, 0.12f, 0.05f}, {-20, 0, 0}, "level_board_ring"},
    };
    const std::string desk = level.doc.uniqueId("cabDesk");
    level.doc.add(Layer::Train, SceneDocument::object(desk, "CabDesk", cabView));
    auto part = [&](const std::string& name, const std::string& parent, const char* mesh, const Vec3& at, const Vec3& size,
                    const Vec3& euler, const char* material) {
        const std::string id = level.doc.uniqueId(name);
        json o = SceneDocument::object(id, name, parent);
        SceneDocument::placeEuler(o, at, euler);
        if (mesh)
            SceneDocument::component(o, "MeshRenderer", {{"mesh", mesh}, {"size", SceneDocument::vec(size)}, {"segments", 16},
                                                          {"materials", json::array({material})}});
        level.doc.add(Layer::Train, std::move(o));
        return id;
    };
    for (const Part& p : parts) part(p.name, desk, p.mesh, p.at, p.size, p.euler, p.material);
    // The windscreen's frame, kept at the top of the view as the desk is at its foot; its
    // pillars reach down behind the desk whatever the two's places.
    const Part frameParts[] = {
        {"CabRoofBar", nullptr, "box", {0, 0.56f, 1.05f}, {2.3f, 0.14f, 0.08f}, {0, 0, 0}, "level_dark"},
        {"CabPillarLeft", nullptr, "box", {-1.02f, -0.2f, 1.05f}, {0.12f, 2.2f, 0.08f}, {0, 0, -6}, "level_dark"},
        {"CabPillarRight", nullptr, "box", {1.02f, -0.2f, 1.05f}, {0.12f, 2.2f, 0.08f}, {0, 0, 6}, "level_dark"},
    };
    const std::string frame = level.doc.uniqueId("cabFrame");
    level.doc.add(Layer::Train, SceneDocument::object(frame, "CabFrame", desk));
    for (const Part& p : frameParts) part(p.name, frame, p.mesh, p.at, p.size, p.euler, p.material);
    // The needle turns about a pivot just in front of the dial's face; the lever about its foot.
    const std::string needle = part("CabNeedlePivot", desk, nullptr, {-0.34f, -0.29f, 0.9f}, {}, {-12, 0, 0}, nullptr);
    const std::string needleTurn = part("CabNeedle", needle, nullptr, {0, 0, 0}, {}, {0, 0, 0}, nullptr);
    part("CabNeedleBar", needleTurn, "box", {0, 0.05f, -0.006f}, {0.014f, 0.11f, 0.006f}, {0, 0, 0}, "level_board_ring");
    const std::string lever = part("CabLever", desk, nullptr, {0.34f, -0.44f, 0.88f}, {}, {0, 0, 0}, nullptr);
    part("CabLeverArm", lever, "box", {0, 0.08f, 0}, {0.025f, 0.16f, 0.025f}, {0, 0, 0}, "level_dark");
    part("CabLeverKnob", lever, "sphere", {0, 0.17f, 0}, {0.06f, 0.06f, 0.06f}, {0, 0, 0}, "level_board_ring");

    // Rain on the windscreen: drops that start on the glass and run slowly down it.
    const std::string glassRain = level.doc.uniqueId("cabGlassRain");
    json drops = SceneDocument::object(glassRain, "CabGlassRain", desk);
    SceneDocument::place(drops, Vec3(0, 0.1f, 1.0f));
    SceneDocument::inactive(drops);
    SceneDocument::component(drops, "ParticleEffect",
                             {{"playOnAwake", true}, {"looping", true}, {"emissionRate", 45}, {"maxParticles", 200}, {"lifetime", 3},
                              {"startSpeed", 0}, {"startSize", 0.03}, {"startColor", "#EEF4FFE6"}, {"gravity", 0.04},
                              {"shapeSize", SceneDocument::vec(Vec3(2.0f, 1.0f, 0.0f))}});
    level.doc.add(Layer::Train, std::move(drops));

    // Beside the desk, not on it: it stays active while it hides and shows the desk.
    json holder = SceneDocument::object(level.doc.uniqueId("cabDeskControl"), "CabDeskControl", cabView);
    const Part& top = parts[0];        // its far top edge is what the view sees last of the desk
    const Part& bar = frameParts[0];   // the roof bar's lower edge, of the frame
    SceneDocument::component(holder, "CabDesk", {{"view", cabView}, {"desk", desk}, {"needle", needleTurn}, {"lever", lever},
                                                 {"rain", level.rainEffect}, {"glassRain", glassRain},
                                                 {"deskEdge", {top.at.y + top.size.y / 2, top.at.z + top.size.z / 2}},
                                                 {"frame", frame}, {"frameEdge", {bar.at.y - bar.size.y / 2, bar.at.z - bar.size.z / 2}}});
    level.doc.add(Layer::Train, std::move(holder));
}

}  // namespace

void TrainSection::build(LevelContext& level) {
    const int start = level.geometry.waypointAhead(level.route.startAt);
    buildLocomotive(level, start);
    buildCoaches(level, start);
}

void TrainSection::buildSounds(LevelContext& level) {
    // The train's own sounds ride with the locomotive; per train, its engine.
    json sounds = SceneDocument::object(level.doc.uniqueId("trainSounds"), "TrainSounds", level.locomotive);
    SceneDocument::place(sounds, Vec3(0));
    SceneDocument::component(sounds, "TrainSounds",
                             {{"engineClips", json::array({"engine_diesel", "engine_diesel_big", "engine_electric", "engine_electric_fast"})},
                              {"electric", json::array({0, 0, 1, 1})},
                              {"coaches", level.coaches},
                              {"stopZones", level.stopZones},
                              {"stationNames", level.stationNames},
                              {"runningSound", "engineSound"},
                              {"hornSound", "hornSound"}});
    level.doc.add(Layer::Train, std::move(sounds));
}

}  // namespace tsim
