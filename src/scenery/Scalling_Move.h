#pragma once
// Pulses like Scalling and slides along x with the pulse: toward its start while growing and
// toward a point `Distance` to the left or right while shrinking.
#include "platform/core/Behaviour.h"

namespace tsim {

class Scalling_Move : public Behaviour {
    TSIM_TYPE(Scalling_Move, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool Scaling = false;  // true while growing
    float Speed = 0.025f;  // fraction per frame
    float st = 0;          // local x at start
    float end = 0;         // 0 when neither side is set
    bool Move = true;      // not used
    float Distance = 20;
    bool Left = true;
    bool right = false;

    void Start() override;
    void Update() override;
};

}  // namespace tsim
