#include "rules/WheelTurn.h"

#include <cmath>

namespace tsim::rules {

namespace {
constexpr float kDegreesPerRadian = 57.29577951f;
}

float wheelAngle(float degrees, float metres, float radius) {
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(metres) || !std::isfinite(degrees)) return degrees;
    const float turned = std::fmod(degrees + metres / radius * kDegreesPerRadian, 360.0f);
    return turned < 0 ? turned + 360.0f : turned;
}

Vec2 crankPin(float degrees, float crank) {
    const float a = degrees / kDegreesPerRadian;
    // Rolling forward, the bottom of the wheel swings back and its top forward.
    return {-crank * std::cos(a), -crank * std::sin(a)};
}

}  // namespace tsim::rules
