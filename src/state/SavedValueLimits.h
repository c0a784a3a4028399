#pragma once
// The sound range of every saved key the game uses (its type, and the numbers or the text length
// it can take), for the store's check of saved data as it is opened. A player's store never leaves
// these ranges through play; a value outside them came from damage or a hand edit.
#include <vector>

#include "platform/store/PrefLimits.h"

namespace tsim {

struct SavedValueLimits {
    static std::vector<PrefLimit> all();
    // PrefStore::setLimits(all()): called once at start, before the store is opened.
    static void install();
};

}  // namespace tsim
