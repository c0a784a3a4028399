#include "levels/HomeBackdrop.h"

#include <memory>

#include "levels/LevelContext.h"
#include "levels/LevelScenes.h"
#include "levels/RouteGeometry.h"
#include "levels/RouteReader.h"
#include "levels/ScenerySection.h"
#include "levels/StationDressing.h"
#include "platform/content/Content.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace tsim {

using nlohmann::json;
using Layer = SceneDocument::Layer;

namespace {

constexpr float kPlatformAcross = 5.2f;  // as at the levels' stations
constexpr float kFirstCoach = 19.5f;     // the locomotive's middle to the first coach's
constexpr float kCoachPitch = 21;
constexpr float kRollIn = 150;           // metres the train comes in from, off to the left
constexpr float kRollSeconds = 6;

// Across the line from the platform, ahead of the locomotive, low: its face and side fill the
// middle of the screen and the coaches run back to the left behind it.
void camera(LevelContext& level, float s) {
    const TrackLine& line = level.geometry.main();
    const Vec3 eye = level.beside(s + 44, 22, 6.0f);
    const Vec3 target = line.pointAt(s - 14) + Vec3(0, -4.0f, 0);
    json o = SceneDocument::object(level.doc.uniqueId("homeCamera"), "HomeCamera");
    SceneDocument::placeEuler(o, eye, math::toEuler(math::lookRotation(target - eye)));
    SceneDocument::component(o, "Camera", {{"depth", 1}, {"fieldOfView", 50}, {"farClipPlane", 450}});
    level.doc.add(Layer::Track, std::move(o));
}

void train(LevelContext& level, float s) {
    const TrackLine& line = level.geometry.main();
    json root = SceneDocument::object(level.doc.uniqueId("homeTrain"), "HomeTrain");
    SceneDocument::place(root, line.pointAt(s), line.headingAt(s));
    const std::string rootId = root["id"];
    const std::string loco = level.doc.uniqueId("homeLocomotive");
    SceneDocument::component(root, "RollIn", {{"distance", kRollIn}, {"seconds", kRollSeconds}});
    SceneDocument::component(root, "SelectedTrainShown", {{"locomotive", loco}});
    level.doc.add(Layer::Train, std::move(root));
    json body = {{"prefab", "Locomotive"}, {"id", loco}, {"parent", rootId}};
    level.doc.add(Layer::Train, std::move(body));
    for (int k = 0; k < HomeBackdrop::kCoaches; ++k)
        level.prefab(Layer::Train, "Coach", "homeCoach", Vec3(0, 0, -(kFirstCoach + static_cast<float>(k) * kCoachPitch)), 0,
                     rootId);
}

}  // namespace

std::string HomeBackdrop::routeFile() { return contentDirectory() + "/backdrops/home.json"; }

json HomeBackdrop::build(const Route& route, ContentReport&, const std::string&) {
    const RouteGeometry geometry(route);
    LevelContext level(route, geometry);
    const float s = route.startAt;
    const std::string platform = level.prefab(Layer::Scenery, "HomePlatform", "homePlatform",
                                              level.beside(s, -kPlatformAcross), geometry.main().headingAt(s));
    StationDressing::build(level, platform, route.startStation, s, -1, 0);
    train(level, s);
    camera(level, s);
    ScenerySection::build(level);
    return level.doc.takeDocument();
}

ContentReport HomeBackdrop::buildInto(Engine& engine) {
    ContentReport report = LevelScenes::loadMedia();
    const std::string path = routeFile();
    auto route = RouteReader::readFile(path, report);
    if (!route) return report;
    const JsonDocument scene(path + " (built)", build(*route, report, path), "");
    PrefabLibrary prefabs(contentDirectory() + "/prefabs");
    ContentLoader(engine, prefabs, report).buildScene(scene);
    return report;
}

void HomeBackdrop::registerHomeScene(SceneManager& scenes) {
    SceneManager::SlicedFactory file = sceneFileFactory(kScene, contentDirectory() + "/scenes/" + kScene + ".json");
    scenes.registerSlicedScene(kScene, [file](Engine& engine, std::function<bool()> timeUp) -> SceneManager::Slices {
        // The backdrop is one slice of its own; the scene file's slices follow.
        auto rest = std::make_shared<SceneManager::Slices>();
        return [&engine, file, timeUp = std::move(timeUp), rest]() mutable {
            if (!*rest) {
                buildInto(engine).log();
                *rest = file(engine, timeUp);
                return false;
            }
            return (*rest)();
        };
    });
}

}  // namespace tsim
