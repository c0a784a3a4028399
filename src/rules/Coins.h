#pragma once
// Coin sums stay inside the stored integer's range whatever the saved data holds.
#include <algorithm>
#include <climits>
#include <cmath>

namespace tsim::rules {

inline int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Toward zero, as a coin or km figure is cut; NaN counts as nothing.
inline int truncateToInt(float v) {
    if (std::isnan(v)) return 0;
    return clampToInt(static_cast<long long>(std::clamp(v, static_cast<float>(INT_MIN), static_cast<float>(INT_MAX))));
}

}  // namespace tsim::rules
