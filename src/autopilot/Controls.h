#pragma once
// The bot's hands: how it works the controls a player has. The bot decides what to do; the
// hands decide how it reaches the screen. WidgetControls works the widgets directly, as a
// test would; PointerControls uses only the pointer (a mouse or a finger, through the event
// system and its raycast); the desktop game adds hands that use only the keyboard.
#include <string>

namespace tsim {

class Controls {
public:
    virtual ~Controls() = default;
    // Clicks the button of that name; false when these hands cannot reach it (there is none
    // active, it is not interactable, or no key works it).
    virtual bool press(const std::string& button) = 0;
    // Sets the throttle slider to the value. Hands that move it over several frames take the
    // value as their goal and get there in beforeFrame. False when there is no throttle.
    virtual bool throttle(const std::string& slider, float value) = 0;
    // Seconds these hands take to move the throttle between two values: the speed only
    // follows once the throttle rests, so the bot brakes that much earlier.
    virtual double throttleSeconds(const std::string& /*slider*/, float /*from*/, float /*to*/) const { return 0; }
    // Once a frame, after the bot has decided and before the frame runs.
    virtual void beforeFrame(double /*dt*/) {}
};

}  // namespace tsim
