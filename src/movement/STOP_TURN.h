#pragma once
#include "platform/core/Behaviour.h"

namespace tsim {

// Placed after a junction: once its window is closed (turn taken, or the zone never opened),
// the turn buttons "LBtn" and "RBtn" stop working for the rest of the drive. The object's own
// name ("FirstRight", "SecondLeft", ...) names the junction.
class STOP_TURN : public Behaviour {
    TSIM_TYPE(STOP_TURN, Behaviour)
public:
    static void describe(TypeInfo&) {}

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
