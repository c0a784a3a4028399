#pragma once
// The junction rules: how an open turn window becomes a turn flag, and how the flags are
// cleared for a fresh drive and restored for a resumed one. The gear, the "LBtn"/"RBtn" presses
// and the automatic turn triggers all go through these same two rules.
#include "movement/TurnPlan.h"

namespace tsim {

struct TurnWindows;

class TurnRules {
public:
    // The turn flags of the game state as the plans read them.
    static TurnFlagSet currentFlags();

    // Takes at most one turn: the first line whose window is open and whose earlier turn of the
    // same side was taken. The window closes; with `save` the turn's key is written as 1, so a
    // resumed drive restores it. Returns whether a turn was taken.
    static bool applyRightTurn(TurnWindows& windows, bool save);
    static bool applyLeftTurn(TurnWindows& windows, bool save);

    // A drive without a saved stop: every flag false, every saved turn key 0.
    static void clearForFreshDrive();
    // A drive resuming a saved stop: each flag is true exactly when its key holds 1.
    static void restoreSaved();
};

}  // namespace tsim
