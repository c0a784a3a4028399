#pragma once
// A marker in a scene: a place other things are put at. It does nothing by itself.
#include "platform/core/Behaviour.h"

namespace tsim {

class MovePoint : public Behaviour {
    TSIM_TYPE(MovePoint, Behaviour)
public:
    static void describe(TypeInfo&) {}
};

}  // namespace tsim
