#pragma once
// The emergency brake: while held it takes one step off the speed every kBrakeRepeatSeconds.
// Above 20 the train's brake rating is the step; below that the train creeps to a stand in
// steps of 10 and then 2. The throttle slider follows it down.
namespace tsim::rules {

inline constexpr double kBrakeRepeatSeconds = 0.6;

struct BrakeStep {
    bool braking = false;  // false: the train already stands (speed below 2); nothing changes
    int speed = 0;         // the speed after this step
    int sliderStep = 0;    // how far the throttle slider moves down
};

BrakeStep emergencyBrakeStep(int speed, int brakeRating);

}  // namespace tsim::rules
