#pragma once
// On each station's stop zone: the train entering moves the station counter on to the next
// station; the train resting inside records the stop, so a drive left here can resume here.
#include "platform/core/Behaviour.h"

namespace tsim {

class Train_NextStation : public Behaviour {
    TSIM_TYPE(Train_NextStation, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> StopHERE_OBJ;  // the station's stop marker, hidden once the train rests here

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tsim
