#include "levels/ThrottleModel.h"

#include <algorithm>
#include <cmath>

namespace tsim {

float ThrottleModel::brakingDistance(int speed, int control) {
    if (speed <= 0) return 0;
    const float c = static_cast<float>(std::max(control, 1));
    // Full speed until the first step, then one unit less every 1/c seconds.
    const float v = static_cast<float>(speed);
    return rules::kMetresPerSpeedSecond * (kSettleSeconds * v + v * (v - 1) / (2 * c));
}

float ThrottleModel::slowDownDistance(int from, int to, float step, float settle) {
    if (from <= to) return 0;
    const float a = static_cast<float>(from), b = static_cast<float>(std::max(to, 0));
    // Speeds from-1 down to to+1 are each held one step; `from` is held while the throttle settles.
    const float held = (a - 1 + b + 1) * (a - 1 - b) / 2;
    return rules::kMetresPerSpeedSecond * (settle * a + step * held);
}

float ThrottleModel::speedUpDistance(int from, int to, float step, float settle) {
    if (to <= from) return 0;
    const float a = static_cast<float>(std::max(from, 0)), b = static_cast<float>(to);
    const float held = (a + 1 + b - 1) * (b - a - 1) / 2;
    return rules::kMetresPerSpeedSecond * (settle * a + step * held);
}

float ThrottleModel::stepSeconds(int control, float frame) {
    const float c = static_cast<float>(std::max(control, 1));
    const float frames = std::ceil(1.0f / c / frame - 1e-3f);
    return std::max(frames, 1.0f) * frame;
}

float ThrottleModel::speedUpDistance(int from, int to, int control) {
    if (to <= from) return 0;
    const float c = static_cast<float>(std::max(control, 1));
    const float a = static_cast<float>(std::max(from, 0)), b = static_cast<float>(to);
    // Speeds a .. b-1 held 1/c seconds each, after the settle at a.
    const float sum = (a + b - 1) * (b - a) / 2;
    return rules::kMetresPerSpeedSecond * (kSettleSeconds * a + sum / c);
}

}  // namespace tsim
