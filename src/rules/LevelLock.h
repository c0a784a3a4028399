#pragma once
// What a locked level tells the player: the level that opens it.
#include <string>

namespace tsim::rules {

// Levels open one after the other: finishing a level opens the next. `level` is 0-based, the
// text counts from 1 as the map does ("Finish level 10 to open it" for the eleventh).
std::string whyLevelLocked(int level);
// What a tap on a locked route says: "Nagpur - Nizamuddin is locked. Finish level 10 to open it."
std::string lockedRouteNotice(int level);

}  // namespace tsim::rules
