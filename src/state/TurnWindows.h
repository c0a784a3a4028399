#pragma once
// The turn windows of a drive: open while the train is inside a junction's approach zone and
// the turn has not been taken yet. The junction triggers open and close them, the turn rules
// consume them, and the menu behaviour names them as its own fields (GeneralFunctions::isFirstRight, …).
#include <string_view>

namespace tsim {

struct TurnWindows {
    bool isFirstRight = false;
    bool isSecondRight = false;
    bool isFirstLeft = false;
    bool isSecondLeft = false;
    bool isThirdLeft = false;
    bool isThirdRight = false;
    bool isFourthRight = false;

    // The window that the junction trigger of that name ("FirstRight", "SecondLeft", ...) opens
    // and closes; null for any other name.
    bool* find(std::string_view triggerName);
};

}  // namespace tsim
