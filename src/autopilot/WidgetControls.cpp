/*
 * Passes both gestures straight to the ui functions and returns their answer unchanged.
 */
#include "autopilot/WidgetControls.h"

#include "platform/ui/UiDriver.h"

namespace tsim {

bool WidgetControls::press(const std::string& button) { return ui::press(button); }

bool WidgetControls::throttle(const std::string& slider, float value) { return ui::setSlider(slider, value); }

}  // namespace tsim
