/*
 * Turns a junction trigger's name into the address of the matching flag, so the caller reads or
 * sets that window in place. Matching is exact and case-sensitive.
 */
#include "state/TurnWindows.h"

namespace tsim {

bool* TurnWindows::find(std::string_view triggerName) {
    if (triggerName == "FirstRight") return &isFirstRight;
    if (triggerName == "SecondRight") return &isSecondRight;
    if (triggerName == "ThirdRight") return &isThirdRight;
    if (triggerName == "FourthRight") return &isFourthRight;
    if (triggerName == "FirstLeft") return &isFirstLeft;
    if (triggerName == "SecondLeft") return &isSecondLeft;
    if (triggerName == "ThirdLeft") return &isThirdLeft;
    return nullptr;
}

}  // namespace tsim
