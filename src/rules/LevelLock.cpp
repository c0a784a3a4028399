#include "rules/LevelLock.h"

#include "rules/RouteTable.h"

namespace tsim::rules {

std::string whyLevelLocked(int level) {
    if (level <= 0) return "";
    return "Finish level " + std::to_string(level) + " to open it";
}

std::string lockedRouteNotice(int level) {
    const std::string why = whyLevelLocked(level);
    if (why.empty()) return "";
    const std::string route = routeName(level);
    return (route.empty() ? "This route" : route) + " is locked. " + why + ".";
}

}  // namespace tsim::rules
