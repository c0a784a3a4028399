#include "rules/LevelLock.h"

namespace tsim::rules {

std::string whyLevelLocked(int level) {
    if (level <= 0) return "";
    return "Finish level " + std::to_string(level) + " to open it";
}

}  // namespace tsim::rules
