#pragma once
// How the throttle becomes speed and speed becomes distance. After the slider stops moving the
// speed holds kThrottleSettleSeconds, then moves one unit every 1 / control seconds toward the
// slider; the train covers speed × kMetresPerSpeedSecond metres a second.
namespace tsim::rules {

inline constexpr double kThrottleSettleSeconds = 0.15;
inline constexpr float kMetresPerSpeedSecond = 0.5f;
// A control rating the saved data does not give (the store was never seeded, or it is corrupt)
// steps like the least agile train.
inline constexpr int kFallbackControl = 6;

// Seconds between two one-unit speed steps for a control rating (a positive one).
inline float speedStepSeconds(int control) { return 1.0f / static_cast<float>(control); }

// One speed step toward the throttle's target.
inline int speedStepToward(int speed, int target) { return speed < target ? speed + 1 : speed > target ? speed - 1 : speed; }

// Metres covered in `seconds` at `speed`.
inline float metresCovered(float seconds, int speed) { return seconds * static_cast<float>(speed) * kMetresPerSpeedSecond; }

}  // namespace tsim::rules
