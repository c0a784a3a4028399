/*
 * A release over the button goes through click(), which runs the onClick list only while usable()
 * holds.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CallList.h"

namespace tsim {

TSIM_REGISTER(Button);

void Button::describe(TypeInfo& t) { t.field("onClick", &Button::onClick); }

bool Button::click() {
    if (!usable()) return false;
    invokeAll(onClick);
    return true;
}

void Button::pointerUp(const PointerEvent&, bool overThis) {
    if (overThis) click();
}

}  // namespace tsim
