#include "levels/LevelScenes.h"

#include <filesystem>

#include "driving/DriveOutcome.h"
#include "levels/LevelBuilder.h"
#include "levels/RouteReader.h"
#include "platform/content/Content.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/media/MediaAssetReader.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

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

namespace {

// A saved stop is an index into this level's stops and other trains. One that the level does not
// have (damaged saved data, or a store edited by hand) would send the train nowhere: it is
// reported and forgotten before the level's behaviours read it, and the drive starts afresh.
void forgetSavedStopTheLevelLacks(const Route& route, int level) {
    const int stop = DriveOutcome::savedStop();
    const int otherTrains = PrefStore::GetInt(keys::SAVE_LAST_AI_TRAIN_RUN);
    const int stops = static_cast<int>(route.stations.size());
    const int trains = static_cast<int>(route.signals.size());
    if (stop == 0 || (stop > 0 && stop <= stops && otherTrains >= 0 && otherTrains <= trains)) return;
    log::warning("saved data: the saved stop " + std::to_string(stop) + " (other trains at " + std::to_string(otherTrains) +
                 ") does not fit level " + std::to_string(level) + ", which has " + std::to_string(stops) + " stops and " +
                 std::to_string(trains) + " other trains; the drive starts from the beginning");
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 0);
    PrefStore::SetInt(keys::SAVE_LAST_AI_TRAIN_RUN, 0);
}

}  // namespace

ContentReport LevelScenes::buildLevel(Engine& engine, int level) {
    ContentReport report = loadMedia();
    const std::string path = routeFile(level);
    auto route = RouteReader::readFile(path, report);
    if (!route) {
        engine.scenes().reportFailure({LevelBuilder::sceneName(level), report.lines()});
        return report;
    }
    forgetSavedStopTheLevelLacks(*route, level);
    const JsonDocument scene(path + " (built)", LevelBuilder::build(*route, report, path), "");
    PrefabLibrary prefabs(contentDirectory() + "/prefabs");
    ContentLoader(engine, prefabs, report).buildScene(scene);
    return report;
}

}  // namespace tsim
