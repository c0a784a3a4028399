#pragma once
// A touch surface for looking around: a finger down, its movement frame by frame, and the
// finger up, each passed to bound methods. onDrag is called once in every frame the finger is
// held, with that frame's movement times dragScale as (horizontal, vertical): a method taking
// (float, float) or a Vec2 with a dynamic argument receives it.
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/ui/PointerHandler.h"

namespace tsim {

class DragArea : public PointerHandler {
    TSIM_TYPE(DragArea, PointerHandler)
public:
    static void describe(TypeInfo& t);

    // Drag amount per canvas unit of finger travel: with 0.05 a swipe across a 1920-unit
    // canvas gives 96, which the cameras multiply into degrees.
    Vec2 dragScale{0.05f, 0.05f};
    std::vector<BoundCall> onPointerDown;
    std::vector<BoundCall> onDrag;
    std::vector<BoundCall> onPointerUp;

    void pointerDown(const PointerEvent& e) override;
    void pointerHeld(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool overThis) override;
};

}  // namespace tsim
