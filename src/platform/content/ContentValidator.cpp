#include "platform/content/ContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

#include "platform/content/ContentLoader.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/content/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/device/SettingsLoader.h"
#include "platform/media/Materials.h"
#include "platform/media/MediaAssetReader.h"

namespace tsim {

namespace {
std::vector<std::string> jsonFiles(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, so the result is just an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") out.push_back(entry.path().string());
    // Directory order is unspecified; sorting makes the files load in the same order on each run.
    std::sort(out.begin(), out.end());
    return out;
}

void addFileError(ContentReport& report, const std::string& file, const std::string& message) {
    ContentError e;
    e.file = file;
    e.message = message;
    report.add(std::move(e));
}
}  // namespace

int ContentValidator::run(std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string scenesDir = directory_ + "/scenes";
    if (!fs::is_directory(scenesDir, ec)) addFileError(report_, scenesDir, "there is no scenes folder here");

    // The folder's own sounds, which its scenes' sound names must be among.
    ReferenceNames names;
    const std::string sounds = SoundLibrary::pathIn(directory_);
    if (fs::exists(sounds, ec)) {
        auto recipes = std::make_shared<const std::map<std::string, SynthRecipe>>(SoundLibrary::readFile(sounds, report_));
        names.sound = [recipes](const std::string& name) { return recipes->count(name) > 0; };
    }

    // And the materials its levels' media file gives, when it has one.
    const std::string media = directory_ + "/routes/media.json";
    if (fs::exists(media, ec))
        if (auto doc = JsonDocument::fromFile(media, report_)) {
            for (const std::string& problem : MediaAssetReader::load(doc->root())) addFileError(report_, media, problem);
            names.material = [](const std::string& name) { return Materials::has(name); };
        }

    Engine engine;  // a world of its own: nothing built here ever wakes
    PrefabLibrary prefabs(directory_ + "/prefabs");
    int objects = 0;
    const std::vector<std::string> prefabNames = prefabs.names();
    for (const std::string& name : prefabNames) {
        if (!PrefabLibrary::isValidName(name)) {
            addFileError(report_, prefabs.pathOf(name),
                         "a prefab name uses only letters, digits, spaces and _ - . (and does not start with .)");
            continue;
        }
        engine.buildDetached([&] {
            ContentLoader loader(engine, prefabs, report_);
            loader.buildPrefab(name);
            objects += loader.objectCount();
        });
    }
    const std::vector<std::string> scenes = jsonFiles(scenesDir);
    for (const std::string& path : scenes) {
        auto doc = JsonDocument::fromFile(path, report_);
        if (!doc) continue;
        engine.buildDetached([&] {
            ContentLoader loader(engine, prefabs, report_);
            loader.setReferenceNames(names);
            loader.buildScene(*doc);
            objects += loader.objectCount();
        });
    }

    // The game reads the settings at start and falls back to its built-in values; here a fault is a fault.
    const std::string settingsPath = directory_ + "/settings.json";
    const bool hasSettings = fs::exists(settingsPath, ec);
    if (hasSettings) {
        const LoadedSettings settings = SettingsLoader::load(settingsPath);
        for (const ContentError& e : settings.report.errors()) report_.add(e);
    }

    if (report_.ok()) {
        out << "content OK: " << scenes.size() << " scene" << (scenes.size() == 1 ? "" : "s") << ", "
            << prefabNames.size() << " prefab" << (prefabNames.size() == 1 ? "" : "s") << ", " << objects
            << " objects" << (hasSettings ? ", settings.json" : "") << " in " << directory_ << "\n";
        return 0;
    }
    // By file and position, so that each file's problems read top to bottom.
    std::vector<ContentError> errors = report_.errors();
    std::stable_sort(errors.begin(), errors.end(), [](const ContentError& a, const ContentError& b) {
        return std::tie(a.file, a.line, a.column) < std::tie(b.file, b.line, b.column);
    });
    std::set<std::string> files;
    for (const ContentError& e : errors) {
        files.insert(e.file);
        err << e.toString() << "\n";
    }
    err << errors.size() << " problem" << (errors.size() == 1 ? "" : "s")
        << " in " << files.size() << " file" << (files.size() == 1 ? "" : "s") << "\n";
    return 1;
}

}  // namespace tsim
