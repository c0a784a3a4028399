#pragma once
// A barrier pole of a level crossing: it eases down (or up) by `value` and back, a second each
// way, a fixed fraction per frame.
#include "platform/core/Behaviour.h"

namespace tsim {

class Move_Pole : public Behaviour {
    TSIM_TYPE(Move_Pole, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr float kStep = 0.1f;  // fraction of the remaining way per frame

    float st = 0;    // local y at start
    float end = 0;
    float value = 0;  // travel
    bool Move = true;  // heading for st
    bool down = true;
    bool up = false;

    void Start() override;
    void Update() override;

private:
    Routine raiseAndLower();
};

}  // namespace tsim
