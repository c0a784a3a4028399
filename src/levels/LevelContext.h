#pragma once
// What the sections of the route builder share while they write one level scene: the route,
// its geometry, the document, and the ids that one section makes and another refers to.
#include <string>
#include <vector>

#include "levels/Route.h"
#include "levels/RouteGeometry.h"
#include "levels/SceneDocument.h"

namespace tsim {

// Sizes of the trigger volumes laid across the line.
struct TriggerSize {
    float width = 12;
    float height = 8;
    float depth = 4;
};

class LevelContext {
public:
    LevelContext(const Route& r, const RouteGeometry& g) : route(r), geometry(g) {}

    const Route& route;
    const RouteGeometry& geometry;
    SceneDocument doc;

    // ---- ids made by one section and used by another ----
    std::string hud = "hud";          // the HUD prefab's instance
    std::string allScripts = "allScripts";
    std::string locomotive = "loco";
    std::string drivingCameras = "drivingCameras";
    std::vector<std::string> drivingCameraList;  // variousTrainCamera: 0 chase, 1 cab, 2 tunnel, 3 side
    std::vector<std::string> platforms;          // every station's platform, the start's first
    std::string blastPoint = "blastPoint";
    std::string rainEffect = "rainEffect";
    std::string fogLight = "fogLight";
    std::vector<std::string> coaches, coachPlaces;
    std::vector<std::string> stationCameras;  // cameraObject: 0 boarding, k the k-th stop
    std::vector<std::string> stationPoints;   // the legs' ends for the km counter
    std::vector<std::string> restPoints;      // Station_POINT: 0 the start, s stop s
    std::vector<int> restWaypoints;           // MAPPATH_Index
    // What the next-stop panel measures to: the stop zones (with their stations' names), the
    // signals' check triggers, and the boards and ground marks it hides when guidance is off.
    std::vector<std::string> stopZones, stationNames, signalChecks, stopMarks;
    std::vector<std::string> otherTrains;     // totalAITrain, in the order they are met
    std::string boat, plane;
    // Hint trigger ids by hint name, for the continue buttons of their panels.
    std::vector<std::pair<std::string, std::string>> hintTriggers;

    // A HUD object by its path of names below the HUD's root ("MessageBanner/ObservationLbl").
    std::string hudPath(const std::string& names) const { return hud + "/" + names; }

    // A trigger volume across the main line at `s` (or anywhere, with a position and heading).
    // Returns the object entry; the caller adds behaviours and files it with addTrigger.
    nlohmann::json trigger(const std::string& name, float s, const TriggerSize& size = {});
    nlohmann::json triggerAt(const std::string& name, const Vec3& position, float headingDegrees,
                             const TriggerSize& size = {});
    std::string addTrigger(nlohmann::json trigger);
    // A trigger of the track-side event hub: its name is what it does.
    std::string hubTrigger(const std::string& name, float s, const TriggerSize& size = {});

    // A scenery prefab instance placed at a point with a heading; returns its id.
    std::string prefab(SceneDocument::Layer layer, const std::string& prefabName, const std::string& idBase,
                       const Vec3& position, float headingDegrees, const std::string& parent = {},
                       nlohmann::json overrides = nullptr);

    // Beside the main line: `across` metres to the right (negative: left) of the place `s`.
    Vec3 beside(float s, float across, float up = 0) const;
};

}  // namespace tsim
