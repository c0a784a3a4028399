#pragma once
// A level started directly (train-game --level N, or a scenario in a level) without the menus'
// play button: the saved data is made as the inventory screen leaves it (a train, the fuel
// paid, the level chosen). A saved game is left untouched — its wallet and progress move only
// through the menus' drives — so such a drive plays on a throwaway store, and says so.
#include <string>

namespace tsim {

// Prepares the store for a drive of `level`; returns what to tell the player, empty when the
// drive plays on the saved store itself (a fresh install).
std::string prepareDirectLevel(int level, bool freshPlayer);

}  // namespace tsim
