#pragma once
// Hands that use only the keyboard, through the same key table a player has: a button is
// pressed by tapping the key bound to it, the throttle is moved by holding its up or down key
// until the slider reaches the value. The keys go into `keys`, which its owner applies once a
// frame (KeyBindings::update) after the bot has acted. A button no key works cannot be pressed:
// that is what shows a control the keyboard alone cannot reach.
#include <string>
#include <vector>

#include "autopilot/Controls.h"
#include "platform/backends/glfw/KeyBindings.h"

namespace tsim {

class KeyboardControls : public Controls {
public:
    KeyboardControls(input::KeyBindings& keys, std::vector<input::KeyBinding> table);

    bool press(const std::string& button) override;
    bool throttle(const std::string& slider, float value) override;
    double throttleSeconds(const std::string& slider, float from, float to) const override;
    void beforeFrame(double dt) override;

private:
    const input::KeyBinding* bindingFor(input::KeyAction action, const std::string& target, int rateSign) const;
    void hold(const input::KeyBinding* binding, bool down);

    input::KeyBindings& keys_;
    std::vector<input::KeyBinding> table_;
    std::string slider_;
    float goal_ = 0;
    bool moving_ = false;
    const input::KeyBinding* held_ = nullptr;  // the slide key held down now
};

}  // namespace tsim
