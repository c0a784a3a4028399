#pragma once
// The bot's hands in the browser: each click is a finger's tap, sent as the browser's own
// touch events to the canvas, so the drive goes through the same touch path as a player's.
#include "autopilot/PointerControls.h"

namespace tsim {

class FingerControls : public PointerControls {
protected:
    void click(const Vec2& screenPixels) override;
};

}  // namespace tsim
