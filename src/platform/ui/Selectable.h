#pragma once
// A control the player operates. One that is not interactable still takes the touches that land
// on it (nothing below it reacts) but does nothing with them.
#include "platform/ui/PointerHandler.h"

namespace tsim {

class Selectable : public PointerHandler {
    TSIM_TYPE(Selectable, PointerHandler)
public:
    static void describe(TypeInfo& t);
    ~Selectable() override = 0;

    bool interactable = true;

    // Active, enabled and interactable.
    bool usable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace tsim
