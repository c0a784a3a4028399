#include "levels/LevelScenes.h"

#include <filesystem>

#include "levels/LevelBuilder.h"
#include "levels/RouteReader.h"
#include "platform/content/Content.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/media/MediaAssetReader.h"

namespace tsim {

std::string LevelScenes::routeFile(int level) { return contentDirectory() + "/routes/level" + std::to_string(level) + ".json"; }
std::string LevelScenes::mediaFile() { return contentDirectory() + "/routes/media.json"; }

int LevelScenes::registerAll(SceneManager& scenes) {
    int count = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        std::error_code ec;
        if (!std::filesystem::exists(routeFile(level), ec)) continue;
        scenes.registerScene(LevelBuilder::sceneName(level), [level](Engine& engine) { buildLevel(engine, level).log(); });
        ++count;
    }
    return count;
}

ContentReport LevelScenes::loadMedia() {
    static std::string loadedFrom;
    ContentReport report;
    if (loadedFrom == mediaFile()) return report;
    auto doc = JsonDocument::fromFile(mediaFile(), report);
    if (!doc) return report;
    for (const std::string& problem : MediaAssetReader::load(doc->root())) {
        ContentError e;
        e.file = mediaFile();
        e.message = problem;
        report.add(std::move(e));
    }
    loadedFrom = mediaFile();
    return report;
}

ContentReport LevelScenes::buildLevel(Engine& engine, int level) {
    ContentReport report = loadMedia();
    const std::string path = routeFile(level);
    auto route = RouteReader::readFile(path, report);
    if (!route) return report;
    const JsonDocument scene(path + " (built)", LevelBuilder::build(*route, report, path), "");
    PrefabLibrary prefabs(contentDirectory() + "/prefabs");
    ContentLoader(engine, prefabs, report).buildScene(scene);
    return report;
}

}  // namespace tsim
