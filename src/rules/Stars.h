#pragma once
// The stars a completed drive earns, shown on its popup and kept for the level's card on the map.

namespace tsim::rules {

inline constexpr int kSecondStarAccuracy = 60;
inline constexpr int kThirdStarAccuracy = 80;
inline constexpr int kMostStars = 3;

// One star for finishing, a second from 60 % accuracy, a third from 80 %.
constexpr int starsForAccuracy(int accuracy) {
    return 1 + (accuracy >= kSecondStarAccuracy ? 1 : 0) + (accuracy >= kThirdStarAccuracy ? 1 : 0);
}

// A level keeps its best drive: a weaker one later takes nothing away. A stored count out of
// range (a damaged save) is read as what it can mean, 0 to 3.
constexpr int bestStars(int stored, int earned) {
    const int kept = stored < 0 ? 0 : stored > kMostStars ? kMostStars : stored;
    return earned > kept ? earned : kept;
}

}  // namespace tsim::rules
