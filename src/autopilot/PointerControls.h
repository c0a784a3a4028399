#pragma once
// Hands that use only the pointer, the way a mouse or a finger does: a click is a press and a
// release at the button's centre, the throttle is a click on the slider where the value sits.
// Both go through the event system's queue and raycast at the next frame's input step, so a
// panel over a control takes the click instead, as it would from a player.
#include "autopilot/Controls.h"
#include "platform/core/Math.h"

namespace tsim {

class PointerControls : public Controls {
public:
    explicit PointerControls(int pointerId = 0) : pointer_(pointerId) {}

    bool press(const std::string& button) override;
    bool throttle(const std::string& slider, float value) override;

protected:
    // A press and a release at that screen point; through the event system's queue here,
    // through the browser's own touch events in the web build's finger hands.
    virtual void click(const Vec2& screenPixels);

private:
    int pointer_;
};

}  // namespace tsim
