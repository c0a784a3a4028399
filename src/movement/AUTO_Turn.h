#pragma once
#include "platform/core/Behaviour.h"

namespace tsim {

// A junction trigger that takes its turn by itself when the train enters. Automatic turns are
// not saved: a drive resumed after one restores that flag as not taken.
class AUTO_Turn : public Behaviour {
    TSIM_TYPE(AUTO_Turn, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool Left_TURN = false;
    bool Right_TURN = false;  // checked first when both are set

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tsim
