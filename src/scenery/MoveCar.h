#pragma once
// A car on the road of a level crossing: drives 7 units a second along its own forward axis and
// turns round every 30 seconds (its z scale flips so that it faces the way it drives).
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class MoveCar : public Behaviour {
    TSIM_TYPE(MoveCar, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr float kSpeed = 7;
    static constexpr double kTurnSeconds = 30;

    bool Move = true;
    Vec3 Pos;  // where it started (not used further)
    bool isForward = true;
    float Get_Scale = 1;

    void Start() override;
    void Update() override;

private:
    Routine turnRound();
};

}  // namespace tsim
