/*
 * Passes each click to WebTouch as a tap, its position unchanged.
 */
#include "FingerControls.h"

#include "platform/backends/web/WebTouch.h"

namespace tsim {

void FingerControls::click(const Vec2& screenPixels) { WebTouch::tapLikeAFinger(screenPixels); }

}  // namespace tsim
