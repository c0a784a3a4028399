#include "levels/StationSection.h"

#include "levels/LevelContext.h"
#include "levels/StationDressing.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

constexpr float kPlatformAcross = 5.2f;   // platform centre from the track centre
constexpr float kSoundBefore = 120;       // station sound starts this far before the zone
constexpr float kSoundAfter = 60;         // and stops this far past it
constexpr float kCompleteBefore = 30;     // "Complet" this far before the last zone

std::string restPoint(LevelContext& level, const std::string& name, float s) {
    const TrackLine& line = level.geometry.main();
    json o = SceneDocument::object(level.doc.uniqueId(name), name);
    SceneDocument::place(o, line.pointAt(s), line.headingAt(s));
    std::string id = o["id"];
    level.doc.add(Layer::Track, std::move(o));
    return id;
}

// A camera across the line from the platform, looking back along the train as it stands there.
std::string stationCamera(LevelContext& level, const std::string& name, float s, int side) {
    const TrackLine& line = level.geometry.main();
    const Vec3 eye = level.beside(s + 38, static_cast<float>(-side) * 18, 7);
    const Vec3 target = line.pointAt(s - 40) + Vec3(0, 2, 0);
    json o = SceneDocument::object(level.doc.uniqueId(name), name);
    const Quat look = math::lookRotation(target - eye);
    SceneDocument::placeEuler(o, eye, math::toEuler(look));
    SceneDocument::component(o, "Camera", {{"enabled", false}, {"fieldOfView", 55}, {"farClipPlane", 1500}});
    std::string id = o["id"];
    level.doc.add(Layer::Track, std::move(o));
    return id;
}

void platform(LevelContext& level, const std::string& name, float s, int side, int index) {
    const TrackLine& line = level.geometry.main();
    // The prefab's edge (its +X side) faces the track: turned round when the platform is on the right.
    const float heading = line.headingAt(s) + (side > 0 ? 180.0f : 0.0f);
    const std::string id = level.prefab(Layer::Scenery, "StationPlatform", "platform_" + name,
                                        level.beside(s, static_cast<float>(side) * kPlatformAcross), heading);
    level.platforms.push_back(id);
    StationDressing::build(level, id, name, s, side, index);
}

// The zone marked on the ground, so the place to stop is seen well before the train is there:
// a yellow band either side of the track along the zone, a bar across where it begins and ends.
// The mark is made for a zone of 100 m and stretched along the line to the zone's length.
std::string zoneMarks(LevelContext& level, const std::string& n, const RouteStation& st) {
    json o = {{"prefab", "StopZoneMark"}, {"id", level.doc.uniqueId("stopZone" + n)}};
    SceneDocument::place(o, level.beside(st.at, 0), level.geometry.main().headingAt(st.at));
    SceneDocument::scale(o, Vec3(1, 1, st.zone / 100.0f));
    std::string id = o["id"];
    level.doc.add(Layer::Track, std::move(o));
    return id;
}

}  // namespace

void StationSection::build(LevelContext& level) {
    const Route& route = level.route;

    level.restPoints.push_back(restPoint(level, "StartPoint", route.startAt));
    level.restWaypoints.push_back(level.geometry.waypointAhead(route.startAt));
    level.stationCameras.push_back(stationCamera(level, "BoardingCamera", route.startAt, -1));
    platform(level, route.startStation, route.startAt, -1, 0);
    level.hubTrigger("STATION_SOUND_OFF", route.startAt + 60 + kSoundAfter);

    for (size_t i = 0; i < route.stations.size(); ++i) {
        const RouteStation& st = route.stations[i];
        const bool last = i + 1 == route.stations.size();
        const std::string n = std::to_string(i + 1);

        // The marker the player stops at: a board at the far end of the zone.
        const std::string marker =
            level.prefab(Layer::Track, "StopBoard", "stopHere" + n, level.beside(st.at + st.zone / 2, static_cast<float>(st.side) * 2.6f),
                         level.geometry.main().headingAt(st.at));

        json zone = level.trigger("TrainEndPoint", st.at, TriggerSize{12, 8, st.zone});
        SceneDocument::component(zone, "TrainDetectingScript");
        SceneDocument::component(zone, "Train_NextStation", {{"StopHERE_OBJ", marker}});
        level.stopZones.push_back(level.addTrigger(std::move(zone)));
        level.stationNames.push_back(st.name);
        level.stopMarks.push_back(marker);
        level.stopMarks.push_back(zoneMarks(level, n, st));

        level.stationPoints.push_back(restPoint(level, "Station" + n, st.at));
        level.restPoints.push_back(restPoint(level, "RestPoint" + n, st.at));
        level.restWaypoints.push_back(level.geometry.waypointAhead(st.at));
        level.stationCameras.push_back(stationCamera(level, "StationCamera" + n, st.at, st.side));

        level.hubTrigger("STATION_SOUND_ON", st.at - st.zone / 2 - kSoundBefore);
        if (!last) level.hubTrigger("STATION_SOUND_OFF", st.at + st.zone / 2 + kSoundAfter);
        if (last) level.hubTrigger("Complet", st.at - st.zone / 2 - kCompleteBefore);
        platform(level, st.name, st.at, st.side, static_cast<int>(i) + 1);
    }

    // The chase view crosses to the far side of the line at each platform, clear of its roof.
    json chase = SceneDocument::object(level.doc.uniqueId("chaseSide"), "ChaseSide");
    SceneDocument::component(chase, "ChaseSide",
                             {{"View", level.drivingCameraList.front()}, {"Train", level.locomotive}, {"Platforms", level.platforms}});
    level.doc.add(Layer::Controllers, std::move(chase));
}

}  // namespace tsim
