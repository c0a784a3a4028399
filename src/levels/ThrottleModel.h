#pragma once
// How the drive controller turns the throttle into speed (rules/Throttle.h), as distances a
// route check or a driver can plan with.
#include "rules/Throttle.h"
#include "rules/TrainFigures.h"

namespace tsim {

struct ThrottleModel {
    // The settle time in the 32-bit arithmetic of the distances below.
    static constexpr float kSettleSeconds = static_cast<float>(rules::kThrottleSettleSeconds);

    // Metres run from the moment the throttle is closed at `speed` until the train stands.
    static float brakingDistance(int speed, int control);
    // Metres run while speeding up from `from` to `to`.
    static float speedUpDistance(int from, int to, int control);

    // The same with the seconds one speed step really takes (a frame loop rounds 1/control up
    // to whole frames) and the settle time as the frames give it.
    static float slowDownDistance(int from, int to, float stepSeconds, float settleSeconds = kSettleSeconds);
    static float speedUpDistance(int from, int to, float stepSeconds, float settleSeconds);
    // 1 / control rounded up to whole frames of `frameSeconds`.
    static float stepSeconds(int control, float frameSeconds);

    // The train a level is driven with (rules/TrainFigures.h).
    static int trainOfLevel(int level) { return rules::trainOfLevel(level); }
};

}  // namespace tsim
