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
        binding(KeyAction::Press, {"R"}, {"WiperBtn"}),
        binding(KeyAction::Press, {"L"}, {"LightBtn"}),
        binding(KeyAction::Press, {"P"}, {"PauseBtn"}),
        // Enter answers whatever panel asks: a hint's continue, the pause popup's resume, the
        // result popup's next level or retry.
        binding(KeyAction::Press, {"Enter"}, {"ContinueBtn", "ResumeBtn", "NextBtn", "RetryBtn"}),
        // The brake works while its control is held.
        binding(KeyAction::Hold, {"Space"}, {"BreakBtn", "BrakeBtn", "BreakClicked"}),
    };
}

}  // namespace tsim
