#pragma once
// A trigger at the switch of a junction: the player's train running onto it makes its wheels'
// flanges grind through the turnout, whichever way the points lie.
#include "platform/core/Behaviour.h"

namespace tsim {

class TurnoutSound : public Behaviour {
    TSIM_TYPE(TurnoutSound, Behaviour)
public:
    static void describe(TypeInfo& t);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
