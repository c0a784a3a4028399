/*
 * Passes pointer events on to lists of bound calls; only the drag list is given a value.
 */
#include "platform/ui/DragArea.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CallList.h"

namespace tsim {

TSIM_REGISTER(DragArea);

void DragArea::describe(TypeInfo& t) {
    t.field("dragScale", &DragArea::dragScale);
    t.field("onPointerDown", &DragArea::onPointerDown);
    t.field("onDrag", &DragArea::onDrag);
    t.field("onPointerUp", &DragArea::onPointerUp);
}

void DragArea::pointerDown(const PointerEvent&) { invokeAll(onPointerDown); }

// With dragScale at 0.05 a delta of (20, -10) passes (1, -0.5).
void DragArea::pointerHeld(const PointerEvent& e) { invokeAll(onDrag, MethodArg(e.delta * dragScale)); }

// Runs wherever the finger is lifted, since the second argument is ignored.
void DragArea::pointerUp(const PointerEvent&, bool) { invokeAll(onPointerUp); }

}  // namespace tsim
