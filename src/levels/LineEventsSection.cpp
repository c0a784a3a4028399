#include "levels/LineEventsSection.h"

#include <cmath>

#include "levels/KmModel.h"
#include "levels/LevelContext.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

// Writes three parallel arrays, where index i of each describes the same band, so they must grow
// together. Marks are whole km rounded down: a band placed where the counter shows 7.8 gets mark
// 7, and so takes effect up to a km early.
void speedSchedule(LevelContext& level, const KmModel& km) {
    json marks = json::array(), mins = json::array(), maxs = json::array();
    for (const SpeedBand& band : level.route.speedSchedule) {
        marks.push_back(static_cast<int>(std::floor(km.kmAt(band.at))));
        mins.push_back(band.min);
        maxs.push_back(band.max);
    }
    json o = SceneDocument::object(level.doc.uniqueId("speedSchedule"), "SpeedSchedule");
    SceneDocument::component(o, "STARTING_SpeedLimit_MIN_MAX",
                             {{"Speed_Change_Timing", std::move(marks)}, {"Speed_MIN_VAL", std::move(mins)}, {"Speed_MAX_VAL", std::move(maxs)}});
    level.doc.add(Layer::Drive, std::move(o));
}

void speedBoards(LevelContext& level) {
    for (const SpeedBoard& b : level.route.speedBoards) {
        level.hubTrigger(std::to_string(b.limit), b.at);
        // The board stands 30 m ahead of the trigger and 3.5 m to the right of the line, so the
        // driver passes it before the limit's trigger.
        level.prefab(Layer::Scenery, "SpeedBoard", "speedBoard" + std::to_string(b.limit), level.beside(b.at - 30, 3.5f),
                     level.geometry.main().headingAt(b.at));
    }
    for (const MinimumSpeed& m : level.route.minimumSpeed) {
        json from = level.trigger("MinimumSpeed", m.from);
        SceneDocument::component(from, "Min_SpeedLimit", {{"Min_Speed_Limit", m.min}});
        level.addTrigger(std::move(from));
        json to = level.trigger("MinimumSpeedEnd", m.to);
        // The end of the stretch uses the same behaviour with a minimum of 0.
        SceneDocument::component(to, "Min_SpeedLimit", {{"Min_Speed_Limit", 0}});
        level.addTrigger(std::move(to));
    }
}

// Horn and wiper stretches need only hub triggers, whose names carry the meaning. Rain has a
// behaviour of its own, because it must also be given the id of the rain effect.
void bonuses(LevelContext& level) {
    for (const Stretch& h : level.route.horn) {
        level.hubTrigger("ACCU_BONUS_START", h.from);
        level.hubTrigger("ACCU_BONUS_STOP", h.to);
    }
    for (const Stretch& w : level.route.wiper) {
        level.hubTrigger("WIPER_BONUS_START", w.from);
        level.hubTrigger("WIPER_BONUS_STOP", w.to);
    }
    for (const Stretch& r : level.route.rain) {
        json start = level.trigger("RainStart", r.from);
        SceneDocument::component(start, "Rain_StartStop", {{"Rain_START", true}, {"Rain_STOP", false}, {"Rain_Particle_Obj", level.rainEffect}});
        level.addTrigger(std::move(start));
        json stop = level.trigger("RainStop", r.to);
        SceneDocument::component(stop, "Rain_StartStop", {{"Rain_START", false}, {"Rain_STOP", true}, {"Rain_Particle_Obj", level.rainEffect}});
        level.addTrigger(std::move(stop));
    }
}

void tunnels(LevelContext& level) {
    const TrackLine& line = level.geometry.main();
    int n = 0;
    for (const Stretch& t : level.route.tunnels) {
        ++n;
        json enter = level.trigger("TunnelEnter", t.from);
        SceneDocument::component(enter, "Tunnel_Camera", {{"Tunnel_Enter", true}, {"Tunnel_Exit", false}});
        level.addTrigger(std::move(enter));
        json exit = level.trigger("TunnelExit", t.to);
        SceneDocument::component(exit, "Tunnel_Camera", {{"Tunnel_Enter", false}, {"Tunnel_Exit", true}});
        level.addTrigger(std::move(exit));
        // Sections are 20 m apart and placed by their middles. A tunnel from 100 to 145 gets them
        // at 110, 130 and 145, the last one held back from 150 so that its middle stays inside the
        // tunnel.
        for (float s = t.from; s < t.to; s += 20)
            level.prefab(Layer::Scenery, "TunnelSection", "tunnel" + std::to_string(n), line.pointAt(std::min(s + 10, t.to)),
                         line.headingAt(s + 10));
        level.prefab(Layer::Scenery, "TunnelPortal", "portal" + std::to_string(n), line.pointAt(t.from), line.headingAt(t.from));
        // Turned by 180 degrees so that the two portals face opposite ways.
        level.prefab(Layer::Scenery, "TunnelPortal", "portal" + std::to_string(n), line.pointAt(t.to), line.headingAt(t.to) + 180);
    }
}

void crossings(LevelContext& level) {
    const TrackLine& line = level.geometry.main();
    int n = 0;
    for (const RouteCrossing& c : level.route.crossings) {
        const std::string k = std::to_string(++n);
        const float heading = line.headingAt(c.at);
        const std::string road = level.prefab(Layer::Scenery, "LevelCrossing", "crossing" + k, line.pointAt(c.at), heading);
        // The gates lower as the train comes near.
        json t = level.trigger("CrossingGates", c.at - 60);
        // The gates are found by path below the crossing's instance, so the path must start with
        // the id that prefab returned, and the prefab must keep children with these names.
        SceneDocument::component(t, "Crossing_animation", {{"Crossing_Ani_Obj", road + "/GateLeft"}, {"Crossing_Ani_Obj2", road + "/GateRight"}});
        level.addTrigger(std::move(t));
    }
}

// Makes each boat or plane as an object with a path of waypoints, a look attached as its child,
// and a trigger on the main line named for its kind. One number runs through both kinds, so a boat
// followed by a plane become boat1 and plane2.
void vehicles(LevelContext& level) {
    int n = 0;
    for (const RouteVehicle& v : level.route.vehicles) {
        const bool boat = v.kind == RouteVehicle::Kind::Boat;
        const std::string k = std::to_string(++n);
        const std::string who = (boat ? "boat" : "plane") + k;
        json holder = SceneDocument::object(level.doc.uniqueId("waypoints_" + who), "Waypoints_" + who);
        const std::string holderId = holder["id"];
        level.doc.add(Layer::Waypoints, std::move(holder));
        json path = json::array();
        std::vector<Vec3> points;
        // An authored point is relative to the main line: x is the place along it and y the metres
        // to the right, with the vehicle's height added on top.
        for (const Vec2& p : v.points) points.push_back(level.beside(p.x, p.y, v.height));
        // Starts at 1 because the vehicle itself is placed on the first point; only the later ones
        // become waypoints.
        for (size_t i = 1; i < points.size(); ++i) {
            json w = SceneDocument::object(level.doc.uniqueId("wp_" + who), "WP", holderId);
            SceneDocument::place(w, points[i]);
            path.push_back(w["id"]);
            level.doc.add(Layer::Waypoints, std::move(w));
        }
        const std::string id = level.doc.uniqueId(who);
        json o = SceneDocument::object(id, boat ? "Boat" : "Plane");
        const Vec3 from = points.empty() ? Vec3(0) : points.front();
        // With fewer than two points there is no direction to take, so the vehicle faces along +Z.
        const Vec3 toward = points.size() > 1 ? points[1] - from : Vec3(0, 0, 1);
        // The height difference is dropped and only the yaw kept, so the vehicle starts level even
        // when its first two points differ in height.
        SceneDocument::placeEuler(o, from, Vec3(0, math::toEuler(math::lookRotation(Vec3(toward.x, 0, toward.z))).y, 0));
        SceneDocument::component(o, "AITrainScript", {{"path", std::move(path)}});
        level.doc.add(Layer::Train, std::move(o));
        level.prefab(Layer::Train, boat ? "Boat" : "Plane", who + "Look", Vec3(0), 0, id);
        level.hubTrigger(boat ? "BoatStart" : "PlaneStart", v.trigger);
        if (boat && !points.empty()) {
            // The water it sails on.
            Vec3 lo = points.front(), hi = points.front();
            for (const Vec3& p : points) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            // The lake is the box around the points with 35 m to spare on each side: points
            // spanning 200 m in x give a width of 270. Its surface has a fixed height and does not
            // follow the points.
            json lake = SceneDocument::object(level.doc.uniqueId("lake" + k), "Lake");
            SceneDocument::place(lake, Vec3((lo.x + hi.x) / 2, 0.03f, (lo.z + hi.z) / 2));
            SceneDocument::component(lake, "MeshRenderer", {{"mesh", "plane"},
                                                             {"size", SceneDocument::vec(Vec3(hi.x - lo.x + 70, 1, hi.z - lo.z + 70))},
                                                             {"materials", json::array({"level_water"})}});
            level.doc.add(Layer::Scenery, std::move(lake));
        }
        (boat ? level.boat : level.plane) = id;
    }
}

void hints(LevelContext& level) {
    for (const RouteHint& h : level.route.hints) {
        json t = level.trigger(h.name, h.at);
        SceneDocument::component(t, "FirstTime_Tutorial",
                                 {{"Tutorial_Obj", level.hudPath("Hint_" + h.name)}, {"Pointer_Obj", level.hudPath("Pointer_" + h.name)}});
        level.hintTriggers.emplace_back(h.name, level.addTrigger(std::move(t)));
    }
}

// Places a fixed camera for each stretch and a pair of triggers that refer to it by id.
void scenicCameras(LevelContext& level) {
    const TrackLine& line = level.geometry.main();
    int n = 0;
    for (const ScenicCamera& c : level.route.scenicCameras) {
        const std::string k = std::to_string(++n);
        const float mid = (c.from + c.to) / 2;
        // The offset is relative to the start of the stretch: z runs along the line, x to the
        // right and y up. For a stretch from 400 to 600 with an offset of (15, 6, 50), the eye is
        // beside place 450, 15 m out and 6 m up, and looks at a point 2 m above place 500.
        const Vec3 eye = level.beside(c.from + c.offset.z, c.offset.x, c.offset.y);
        const Vec3 target = line.pointAt(mid) + Vec3(0, 2, 0);
        json cam = SceneDocument::object(level.doc.uniqueId("scenicCamera" + k), "ScenicCamera" + k);
        SceneDocument::placeEuler(cam, eye, math::toEuler(math::lookRotation(target - eye)));
        // Filed inactive, so it does not draw over the driving view from the moment the level
        // loads.
        SceneDocument::inactive(cam);
        SceneDocument::component(cam, "Camera", {{"depth", 5}, {"fieldOfView", 45}, {"farClipPlane", 1800}});
        // Copied before the entry is moved away, since both triggers below need it.
        const std::string camId = cam["id"];
        level.doc.add(Layer::Track, std::move(cam));
        json start = level.trigger("ScenicView", c.from);
        SceneDocument::component(start, "ExtraCamera_View", {{"START", true}, {"STOP", false}, {"Camera_Obj", camId}});
        level.addTrigger(std::move(start));
        json stop = level.trigger("ScenicViewEnd", c.to);
        SceneDocument::component(stop, "ExtraCamera_View", {{"START", false}, {"STOP", true}, {"Camera_Obj", camId}});
        level.addTrigger(std::move(stop));
    }
}

}  // namespace

void LineEventsSection::build(LevelContext& level, const KmModel& km) {
    // The only step that needs the km table, as its marks are in km; the others place things in
    // metres along the line.
    speedSchedule(level, km);
    speedBoards(level);
    bonuses(level);
    tunnels(level);
    crossings(level);
    vehicles(level);
    hints(level);
    scenicCameras(level);
}

}  // namespace tsim
