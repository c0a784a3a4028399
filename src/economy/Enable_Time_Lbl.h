#pragma once
// A countdown label of the free-coin timers, picked by the name of its object:
// "Spin_TIMER_TXT" shows the 30-minute timer, "FreeCoin_TIMER_TXT" the 5-minute one, as "MM:SS"
// while time is left and empty otherwise.
#include "platform/core/Behaviour.h"

namespace tsim {

class Enable_Time_Lbl : public Behaviour {
    TSIM_TYPE(Enable_Time_Lbl, Behaviour)
public:
    static void describe(TypeInfo& t);

    float minutes = 0;
    float seconds = 0;
    float secTimer = 0;

    void Update() override;
};

}  // namespace tsim
