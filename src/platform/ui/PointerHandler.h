#pragma once
// A component that takes a pointer (a mouse or one finger) from its press to its release.
// The event system gives a press to the handler under the pointer and keeps giving that
// pointer's movement to it until the release, wherever the pointer goes meanwhile.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0.0f, 0.0f};  // canvas units of the handler's canvas
    Vec2 delta{0.0f, 0.0f};     // canvas units moved: since the last event (move), or during the frame (held)
};

class PointerHandler : public Behaviour {
    TSIM_TYPE(PointerHandler, Behaviour)
public:
    static void describe(TypeInfo&) {}
    ~PointerHandler() override = 0;

    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerMove(const PointerEvent&) {}
    // Once in every frame the pointer is held, with that frame's movement (zero when it rests);
    // in the frame of the release only when it moved before letting go.
    virtual void pointerHeld(const PointerEvent&) {}
    // overThis: released over this same handler (not beside it, not over something on top).
    virtual void pointerUp(const PointerEvent&, bool /*overThis*/) {}
};

}  // namespace tsim
