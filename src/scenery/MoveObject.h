#pragma once
// Nudges a UI element (the next button's arrow) back and forth along x: it eases toward its
// start and toward a point `Distance` to the left or right, switching every `delay_Time`
// seconds. The inventory and the shop switch it on and off.
#include "platform/core/Behaviour.h"

namespace tsim {

class MoveObject : public Behaviour {
    TSIM_TYPE(MoveObject, Behaviour)
public:
    static void describe(TypeInfo& t);

    float st = 0;          // local x at start
    float end = 0;         // the other end (0 when neither side is set)
    bool Move = true;      // heading for st
    float Distance = 20;
    float delay_Time = 0.4f;
    float Speed = 5;
    bool Left = true;
    bool right = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine swing();
};

}  // namespace tsim
