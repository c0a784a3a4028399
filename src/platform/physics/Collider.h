#pragma once
#include "platform/core/Component.h"

namespace tsim {

// A volume that takes part in trigger detection.
class Collider : public Component {
    TSIM_TYPE(Collider, Component)
public:
    static void describe(TypeInfo& t) { t.field("isTrigger", &Collider::isTrigger); }
    bool isTrigger = false;
};

}  // namespace tsim
