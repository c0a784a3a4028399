#pragma once
// The speed-limit watch: every kLimitWatchSeconds a train above the section's maximum or below
// its minimum loses one point of accuracy for each limit it breaks, never below zero.
namespace tsim::rules {

inline constexpr double kLimitWatchSeconds = 2;

inline bool overSpeed(int speed, int limitMax) { return speed > limitMax; }
inline bool underSpeed(int speed, int limitMin) { return speed < limitMin; }

inline int accuracyAfterLimitWatch(int accuracy, int speed, int limitMax, int limitMin) {
    if (overSpeed(speed, limitMax) && accuracy > 0) accuracy -= 1;
    if (underSpeed(speed, limitMin) && accuracy > 0) accuracy -= 1;
    return accuracy;
}

}  // namespace tsim::rules
