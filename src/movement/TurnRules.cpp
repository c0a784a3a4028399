#include "movement/TurnRules.h"

#include <array>

#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/TurnWindows.h"

namespace tsim {
namespace {

struct RuleLine {
    bool TurnWindows::*window;
    bool* earlierTurn;  // null for the first junction of a side
    bool* turn;
    IntKey key;
};

// Order matters: lines are tried from the top, and each later line names the turn of the line
// before it as its condition.
const std::array<RuleLine, 4>& rightLines() {
    static const std::array<RuleLine, 4> lines{{
        {&TurnWindows::isFirstRight, nullptr, &GameManager::isFirstRightTurn, keys::FIRST_RT},
        {&TurnWindows::isSecondRight, &GameManager::isFirstRightTurn, &GameManager::isSecondRightTurn, keys::SECOND_RT},
        {&TurnWindows::isThirdRight, &GameManager::isSecondRightTurn, &GameManager::isThridRightTurn, keys::THIRD_RT},
        {&TurnWindows::isFourthRight, &GameManager::isThridRightTurn, &GameManager::isFourthRightTurn, keys::FORTH_RT},
    }};
    return lines;
}

const std::array<RuleLine, 3>& leftLines() {
    static const std::array<RuleLine, 3> lines{{
        {&TurnWindows::isFirstLeft, nullptr, &GameManager::isFirstLeftTurn, keys::FIRST_LT},
        {&TurnWindows::isSecondLeft, &GameManager::isFirstLeftTurn, &GameManager::isSecondLeftTurn, keys::SECOND_LT},
        {&TurnWindows::isThirdLeft, &GameManager::isSecondLeftTurn, &GameManager::isThirdLeftTurn, keys::THIRD_LT},
    }};
    return lines;
}

// Shared by both sides; N lets the four right lines and the three left lines use the same code.
template <size_t N>
bool applyFirstMatching(const std::array<RuleLine, N>& lines, TurnWindows& windows, bool save) {
    for (const RuleLine& line : lines) {
        bool& window = windows.*line.window;
        // An open window whose earlier turn is missing stays open for a later attempt.
        if (!window || (line.earlierTurn && !*line.earlierTurn)) continue;
        *line.turn = true;
        // Closing the window uses it up, so the next call cannot take the same turn again unless
        // the window is reopened.
        window = false;
        if (save) PrefStore::SetInt(line.key, 1);
        // Leaving at once is what limits a call to one turn. With the first and second windows
        // both open, setting the first flag has just fulfilled the second line's condition; going
        // on would take both junctions together. As it is, the second turn waits for the next
        // call.
        return true;
    }
    // Reached when no window is open or those open still wait for their earlier turn; no flag,
    // window or key has changed.
    return false;
}

struct SavedTurn {
    IntKey key;
    bool* flag;
};

// The order in which the keys are written and read back.
const std::array<SavedTurn, 8>& savedTurns() {
    static const std::array<SavedTurn, 8> turns{{
        {keys::FIRST_RT, &GameManager::isFirstRightTurn},
        {keys::FIRST_LT, &GameManager::isFirstLeftTurn},
        {keys::SECOND_RT, &GameManager::isSecondRightTurn},
        {keys::SECOND_LT, &GameManager::isSecondLeftTurn},
        {keys::THIRD_RT, &GameManager::isThridRightTurn},
        {keys::THIRD_LT, &GameManager::isThirdLeftTurn},
        {keys::FORTH_RT, &GameManager::isFourthRightTurn},
        {keys::FORTH_LT, &GameManager::isFourthLeftTurn},
    }};
    return turns;
}

}  // namespace

// Builds the mask afresh from the flags on each call. First right and first left taken, for
// instance, give 1 | 16 = 17.
TurnFlagSet TurnRules::currentFlags() {
    using namespace turn;
    TurnFlagSet f = None;
    if (GameManager::isFirstRightTurn) f |= R1;
    if (GameManager::isSecondRightTurn) f |= R2;
    if (GameManager::isThridRightTurn) f |= R3;
    if (GameManager::isFourthRightTurn) f |= R4;
    if (GameManager::isFirstLeftTurn) f |= L1;
    if (GameManager::isSecondLeftTurn) f |= L2;
    if (GameManager::isThirdLeftTurn) f |= L3;
    return f;
}

bool TurnRules::applyRightTurn(TurnWindows& windows, bool save) { return applyFirstMatching(rightLines(), windows, save); }

bool TurnRules::applyLeftTurn(TurnWindows& windows, bool save) { return applyFirstMatching(leftLines(), windows, save); }

// Flags and keys are reset together, so a later restoreSaved cannot bring back turns from the
// previous drive. Turn windows are not touched here.
void TurnRules::clearForFreshDrive() {
    for (const SavedTurn& t : savedTurns()) *t.flag = false;
    for (const SavedTurn& t : savedTurns()) PrefStore::SetInt(t.key, 0);
}

// Overwrites each listed flag, true or false, so nothing set before the call survives. It only
// reads the keys.
void TurnRules::restoreSaved() {
    // Any value but 1 (a stray 2, a damaged entry) counts as not taken.
    for (const SavedTurn& t : savedTurns()) *t.flag = PrefStore::GetInt(t.key) == 1;
}

}  // namespace tsim
