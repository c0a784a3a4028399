#pragma once
// The sound range of every saved key the game uses (its type, and the numbers or the text length
// it can take), for the store's check of saved data as it is opened. A player's store never leaves
// these ranges through play, and no write takes it out of them (the store keeps every write in
// range); a value outside them came from damage or a hand edit. The limits of the keys that pay
// out follow from what the game can produce: the largest prize, reward, fuel price and loan.
#include <vector>

#include "platform/store/PrefLimits.h"

namespace tsim {

struct SavedValueLimits {
    // Beyond the longest route of the menus (134 km), so a longer route in new content still fits;
    // the content check holds every route to it.
    static constexpr int kLongestRouteKm = 200;
    // Beyond any route's horn and wiper points.
    static constexpr int kMostBonusPoints = 100;
    // Free-spin videos (one per half hour) a player may hold unspent on top of the rewards' spins.
    static constexpr int kVideoSpinsHeld = 100;

    static std::vector<PrefLimit> all();
    // PrefStore::setLimits(all()): called once at start, before the store is opened.
    static void install();
};

}  // namespace tsim
