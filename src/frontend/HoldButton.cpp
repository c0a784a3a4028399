/*
 * Adds press-and-hold to a button: the press calls run once when it goes down, the release calls
 * once when it is let go or disabled.
 */
#include "frontend/HoldButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CallList.h"

namespace tsim {

TSIM_REGISTER(HoldButton);

void HoldButton::describe(TypeInfo& t) {
    t.field("onPress", &HoldButton::onPress);
    t.field("onRelease", &HoldButton::onRelease);
}

void HoldButton::pointerDown(const PointerEvent& e) {
    Button::pointerDown(e);
    if (!usable() || held_) return;
    held_ = true;
    invokeAll(onPress);
}

void HoldButton::pointerUp(const PointerEvent& e, bool overThis) {
    Button::pointerUp(e, overThis);
    release();
}

void HoldButton::OnDisable() { release(); }

void HoldButton::release() {
    if (!held_) return;
    // Cleared before the calls, so a release they trigger cannot run them again.
    held_ = false;
    invokeAll(onRelease);
}

}  // namespace tsim
