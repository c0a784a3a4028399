#include "platform/content/Content.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace tsim {

namespace {
std::string& directory() {
    // A local static is created on first use, so the path is ready even if another file's static
    // initialisation asks for it.
    static std::string dir = "content";
    return dir;
}
}  // namespace

void setContentDirectory(std::string dir) { directory() = std::move(dir); }
const std::string& contentDirectory() { return directory(); }

ContentReport buildSceneFile(Engine& engine, const std::string& path) {
    ContentReport report;
    // When no document comes back, building is skipped and the report is returned with no objects
    // made.
    if (auto doc = JsonDocument::fromFile(path, report)) {
        PrefabLibrary prefabs(contentDirectory() + "/prefabs");
        ContentLoader(engine, prefabs, report).buildScene(*doc);
    }
    return report;
}

namespace {

// A scene file being built a few objects at a time, with what its loader needs kept beside it.
struct SceneFileBuild {
    SceneFileBuild(Engine& engine, std::shared_ptr<const JsonDocument> d)
        : doc(std::move(d)), prefabs(contentDirectory() + "/prefabs"), loader(engine, prefabs, report) {}
    std::shared_ptr<const JsonDocument> doc;
    ContentReport report;
    PrefabLibrary prefabs;
    ContentLoader loader;
};

}  // namespace

void registerSceneFile(SceneManager& scenes, const std::string& name, const std::string& path) {
    scenes.registerSlicedScene(name, sceneFileFactory(name, path));
}

SceneManager::SlicedFactory sceneFileFactory(const std::string& name, const std::string& path) {
    return [name, path](Engine& engine, std::function<bool()> timeUp) -> SceneManager::Slices {
        ContentReport report;
        auto doc = JsonDocument::fromFile(path, report);
        if (!doc) {
            engine.scenes().reportFailure({name, report.lines()});
            return [] { return true; };
        }
        auto build = std::make_shared<SceneFileBuild>(engine, std::move(doc));
        return [build, timeUp = std::move(timeUp)] {
            if (!build->loader.buildSceneSome(*build->doc, timeUp)) return false;
            build->report.log();
            return true;
        };
    };
}

int registerSceneFolder(SceneManager& scenes) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an empty range instead of an
    // exception, and the function returns 0.
    for (const auto& entry : std::filesystem::directory_iterator(contentDirectory() + "/scenes", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the registration order repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) registerSceneFile(scenes, file.stem().string(), file.string());
    return static_cast<int>(files.size());
}

SceneObject* loadPrefab(const std::string& name, SceneObject* parent) {
    // Without a parent, the current engine is used, so one must exist.
    Engine& engine = parent ? parent->engine() : Engine::current();
    ContentReport report;
    PrefabLibrary prefabs(contentDirectory() + "/prefabs");
    SceneObject* root = nullptr;
    // Built as a sleeping template, then copied: the copy wakes with every field already set.
    const auto tree = engine.buildDetached([&] { root = ContentLoader(engine, prefabs, report).buildPrefab(name); });
    report.log();
    return root ? engine.instantiate(*root, parent) : nullptr;
}

}  // namespace tsim
