#pragma once
// The route builder: a route, deterministically, into the level scene the game's behaviours
// expect (as a scene document the content loader reads). The same route always gives the same
// document, byte for byte.
#include <nlohmann/json.hpp>
#include <string>

#include "levels/Route.h"
#include "platform/content/ContentReport.h"

namespace tsim {

class LevelBuilder {
public:
    // The scene document of a route. Problems with the route's sense (see RouteChecks) go to
    // the report; the document is still built from what can be used.
    static nlohmann::json build(const Route& route, ContentReport& report, const std::string& routeFile = {});

    // "level3" for level 3.
    static std::string sceneName(int level) { return "level" + std::to_string(level); }
};

}  // namespace tsim
