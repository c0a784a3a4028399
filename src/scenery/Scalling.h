#pragma once
// Makes a button or picture pulse: its size swells toward 1.3 and shrinks back toward 1, a fixed
// fraction per frame (so the pulse follows the frame rate). Disabled, it keeps the size it had;
// whoever switches it off sets the size back.
#include "platform/core/Behaviour.h"

namespace tsim {
class Transform;
}

namespace tsim {

class Scalling : public Behaviour {
    TSIM_TYPE(Scalling, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool Scaling = false;  // true while growing
    float Speed = 0.1f;    // fraction of the remaining way covered per frame

    void Update() override;

    // One frame of the pulse on `t`, covering the fraction k of the way; returns whether it is
    // growing afterwards. Scalling_Move pulses the same way.
    static bool pulse(Transform& t, bool growing, float k);
};

}  // namespace tsim
