#include "platform/content/FailureScreen.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace tsim {

namespace {

using nlohmann::json;

constexpr size_t kFailureLinesShown = 4;
constexpr size_t kFailureLineWidth = 110;

json textRow(const std::string& id, const std::string& words, float top, float height, int size, const char* colour) {
    return {{"id", id},
            {"parent", "canvas"},
            {"components",
             {{{"type", "RectTransform"},
               {"fields", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"offsetMin", {80, -top - height}}, {"offsetMax", {-80, -top}}}}},
              {{"type", "Text"},
               {"fields", {{"text", words}, {"fontSize", size}, {"alignment", "MiddleCenter"}, {"color", colour}, {"raycastTarget", false}}}}}}};
}

json failureDocument(const SceneFailure& failure) {
    json objects = json::array();
    objects.push_back({{"id", "camera"},
                       {"name", "Main Camera"},
                       {"components", {{{"type", "Camera"}, {"fields", {{"clearFlags", "solidColor"}, {"backgroundColor", "#1B1F27"}}}}}}});
    objects.push_back({{"id", "canvas"},
                       {"name", "FailureCanvas"},
                       {"components",
                        {{{"type", "Canvas"}, {"fields", {{"referenceResolution", {1920, 1080}}, {"matchWidthOrHeight", 0.5}}}}}}});
    objects.push_back(textRow("title", "This screen could not be loaded", 170, 110, 72, "#FFFFFF"));
    objects.push_back(textRow("scene", "\"" + failure.scene + "\": a file of the game is damaged or missing", 290, 60, 36, "#C8D0DC"));
    float top = 400;
    const size_t shown = std::min(failure.problems.size(), kFailureLinesShown);
    for (size_t i = 0; i < shown; ++i, top += 56)
        objects.push_back(textRow("problem" + std::to_string(i), failureLine(failure.problems[i], kFailureLineWidth), top, 50, 28, "#FFB4A2"));
    if (failure.problems.size() > shown)
        objects.push_back(textRow("more", "and " + std::to_string(failure.problems.size() - shown) + " more in the log", top, 50, 28, "#FFB4A2"));
    objects.push_back(textRow("hint", "Your saved progress is not touched. Updating or reinstalling the game mends its files.", 860,
                           70, 34, "#FFFFFF"));
    return {{"objects", objects}};
}

}  // namespace

std::string failureLine(const std::string& problem, size_t width) {
    // "/any/folder/content/scenes/HomeScene.json:5:3: ..." reads as "HomeScene.json:5:3: ...".
    std::string line = problem;
    const size_t place = line.find(".json:");
    if (place != std::string::npos) {
        const size_t folder = line.rfind('/', place);
        if (folder != std::string::npos) line.erase(0, folder + 1);
    }
    if (line.size() > width) {
        size_t cut = width - 3;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a letter
        line = line.substr(0, cut) + "...";
    }
    return line;
}

void buildFailureScreen(Engine& engine, const SceneFailure& failure) {
    ContentReport report;
    const JsonDocument doc("failure screen (built)", failureDocument(failure), "");
    PrefabLibrary prefabs(contentDirectory() + "/prefabs");
    ContentLoader(engine, prefabs, report).buildScene(doc);
    if (!report.ok()) log::error("the failure screen has problems:\n" + report.text());
}

}  // namespace tsim
