#pragma once
// Hands that work the widgets directly (ui::press, ui::setSlider): exact and at once, what the
// headless driver and the tests use.
#include "autopilot/Controls.h"

namespace tsim {

class WidgetControls : public Controls {
public:
    bool press(const std::string& button) override;
    bool throttle(const std::string& slider, float value) override;
};

}  // namespace tsim
