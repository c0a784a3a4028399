#pragma once
// How the drive controller turns the throttle into speed, as figures a route check or a driver
// can plan with: after the throttle settles (0.15 s) the speed moves one unit every
// 1 / control seconds toward its target, and the train covers speed × 0.5 metres a second.
namespace tsim {

struct ThrottleModel {
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kMetresPerSpeedSecond = 0.5f;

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

    // The trains' figures before upgrades, by train number 1 to 4.
    static int topSpeed(int train);
    static int control(int train);
    // The train a level is driven with: levels 0-2 train 1, 3-5 train 2, 6-8 train 3, 9-11 train 4.
    static int trainOfLevel(int level);
};

}  // namespace tsim
