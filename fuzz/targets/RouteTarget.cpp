// A route file as validate and the level loader meet it: read, checked, built into a level
// scene and that scene loaded into objects.
#include "FuzzTargets.h"

#include "levels/LevelBuilder.h"
#include "levels/RouteReader.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"

namespace tsim::fuzz {

std::string routeFile(std::string_view bytes) {
    static PrefabLibrary prefabs(std::string(TSIM_SOURCE_DIR) + "/content/prefabs");
    ContentReport report;
    auto doc = JsonDocument::fromText("level1.json", std::string(bytes), report);
    if (!doc) return report.ok() ? "a file that does not parse was not reported" : "";
    auto route = RouteReader::read(*doc, report);
    if (!route) return report.ok() ? "a route that cannot be read was not reported" : "";
    const nlohmann::json scene = LevelBuilder::build(*route, report, "level1.json");
    if (!scene.contains("objects")) return "the builder made no object list";
    const JsonDocument built("level1.json (built)", scene, "");
    Engine engine;
    engine.buildDetached([&] { ContentLoader(engine, prefabs, report).buildScene(built); });
    for (const ContentError& e : report.errors())
        if (e.message.empty()) return "a problem without a message: " + e.toString();
    return "";
}

}  // namespace tsim::fuzz
