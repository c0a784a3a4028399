#include "levels/LevelScenes.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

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

ContentReport LevelScenes::loadMedia() {
    static std::string loadedFrom;
    ContentReport report;
    // The path is remembered, not just a flag, so a changed content directory loads its own media.
    // A file that could not be read leaves the path unset, and the next level built tries again;
    // problems with single entries do not cause a retry.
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

// A level built a few objects at a time (a background load in the browser): its route is read
// and laid out at the start, then each buildSome builds objects until `timeUp` says so.
struct LevelBuild {
    void start(Engine& engine, int level) {
        started = true;
        report = LevelScenes::loadMedia();
        const std::string path = LevelScenes::routeFile(level);
        auto route = RouteReader::readFile(path, report);
        if (!route) {
            engine.scenes().reportFailure({LevelBuilder::sceneName(level), report.lines()});
            return;
        }
        forgetSavedStopTheLevelLacks(*route, level);
        scene.emplace(path + " (built)", LevelBuilder::build(*route, report, path), "");
        loader.emplace(engine, prefabs, report);
    }

    bool buildSome(const std::function<bool()>& timeUp) {
        return !loader || loader->buildSceneSome(*scene, timeUp);
    }

    bool started = false;
    ContentReport report;
    std::optional<JsonDocument> scene;
    PrefabLibrary prefabs{contentDirectory() + "/prefabs"};
    std::optional<ContentLoader> loader;  // none when the route cannot be read
};

}  // namespace

ContentReport LevelScenes::buildLevel(Engine& engine, int level) {
    LevelBuild build;
    build.start(engine, level);
    build.buildSome([] { return false; });
    return build.report;
}

int LevelScenes::registerAll(SceneManager& scenes) {
    int count = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        std::error_code ec;
        if (!std::filesystem::exists(routeFile(level), ec)) continue;
        scenes.registerSlicedScene(LevelBuilder::sceneName(level), [level](Engine& engine, std::function<bool()> timeUp) {
            auto build = std::make_shared<LevelBuild>();
            return SceneManager::Slices([build, &engine, level, timeUp = std::move(timeUp)] {
                // The route is read and laid out in a slice of its own, then the objects follow.
                if (!build->started) {
                    build->start(engine, level);
                    if (timeUp()) return false;
                }
                if (!build->buildSome(timeUp)) return false;
                build->report.log();
                return true;
            });
        });
        ++count;
    }
    return count;
}

}  // namespace tsim
