#include "rules/Brake.h"

#include <algorithm>

namespace tsim::rules {

BrakeStep emergencyBrakeStep(int speed, int brake) {
    if (speed > 20) {
        // A brake rating out of range neither speeds the train up nor makes it run backwards.
        return {true, std::clamp(speed - brake, 0, speed), brake < 10 ? 10 : 20};
    }
    if (speed > 10) return {true, speed - 10, 10};
    if (speed >= 2) return {true, speed - 2, 10};
    return {false, speed, 0};
}

}  // namespace tsim::rules
