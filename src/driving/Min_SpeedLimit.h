#pragma once
// A track trigger that raises (or drops) the lowest speed allowed from here on. The maximum is
// left to the speed boards and the schedule.
#include "platform/core/Behaviour.h"

namespace tsim {

class Min_SpeedLimit : public Behaviour {
    TSIM_TYPE(Min_SpeedLimit, Behaviour)
public:
    static void describe(TypeInfo& t);

    int Min_Speed_Limit = 0;  // the minimum to set when the train passes

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
