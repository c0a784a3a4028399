// A scene file as the game meets it: built with every type the game registers and the shipped
// prefabs, first detached (what validate does), then as the live scene for two frames.
#include "FuzzTargets.h"

#include "state/ResetGameState.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/PrefabLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PrefStore.h"

namespace tsim::fuzz {

std::string contentFile(std::string_view bytes) {
    static PrefabLibrary prefabs(std::string(TSIM_SOURCE_DIR) + "/content/prefabs");
    ContentReport report;
    auto doc = JsonDocument::fromText("fuzz.json", std::string(bytes), report);
    if (!doc) return report.ok() ? "a file that does not parse was not reported" : "";

    Engine engine;
    engine.buildDetached([&] { ContentLoader(engine, prefabs, report).buildScene(*doc); });
    for (const ContentError& e : report.errors()) {
        if (e.message.empty()) return "a problem without a message: " + e.toString();
        if (e.file.empty()) return "a problem without a file: " + e.toString();
    }

    PrefStore::useMemory();
    resetGameState();
    engine.scenes().registerScene("Fuzz", [&](Engine& live) {
        ContentReport ignored;
        ContentLoader(live, prefabs, ignored).buildScene(*doc);
    });
    engine.scenes().loadNow("Fuzz");
    engine.frame(1.0 / 60);
    engine.frame(1.0 / 60);
    resetGameState();
    return "";
}

}  // namespace tsim::fuzz
