/*
 * Ties each target name to its check and starting inputs in one table, searched by exact name.
 */
#include "FuzzTargets.h"

namespace tsim::fuzz {

const std::vector<Target>& targets() {
    // Built on the first call and kept until exit, so pointers handed out by findTarget stay
    // valid.
    static const std::vector<Target> all = {
        {"content", contentFile, {"fuzz/corpus/content", "content/scenes", "content/prefabs"}},
        {"route", routeFile, {"content/routes"}},
        {"scenario", scenarioFile, {"content/scenarios"}},
        {"settings", settingsFile, {"content/settings.json"}},
        {"store", storeFile, {"fuzz/corpus/store"}},
    };
    return all;
}

const Target* findTarget(std::string_view name) {
    for (const Target& t : targets())
        if (name == t.name) return &t;
    return nullptr;
}

}  // namespace tsim::fuzz
