#include "GameKeys.h"

#include "platform/backends/glfw/KeyNames.h"

namespace tsim {

namespace {

input::KeyBinding binding(input::KeyAction action, std::vector<const char*> keys, std::vector<std::string> targets, float rate = 0) {
    input::KeyBinding b;
    b.action = action;
    for (const char* k : keys) b.keys.push_back(input::keyCode(k));
    b.targets = std::move(targets);
    b.rate = rate;
    return b;
}

// The throttle's names in the driving scenes, tried in this order.
const std::vector<std::string> kThrottle = {"SpeedSlider", "speedUpSlider", "TrainSlider", "Slider"};

}  // namespace

std::vector<input::KeyBinding> gameKeyBindings() {
    using input::KeyAction;
    return {
        // Half the throttle's range per second held: full speed in two seconds.
        binding(KeyAction::Slide, {"Up", "W"}, kThrottle, 0.5f),
        binding(KeyAction::Slide, {"Down", "S"}, kThrottle, -0.5f),
        binding(KeyAction::Press, {"Left", "A"}, {"LBtn"}),
        binding(KeyAction::Press, {"Right", "D"}, {"RBtn"}),
        binding(KeyAction::Press, {"H"}, {"HornBtn", "hornBtn"}),
        binding(KeyAction::Press, {"C"}, {"CameraBtn"}),
        // The brake works while its control is held.
        binding(KeyAction::Hold, {"Space"}, {"BreakBtn", "BrakeBtn", "BreakClicked"}),
    };
}

}  // namespace tsim
