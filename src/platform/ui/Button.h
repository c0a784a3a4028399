#pragma once
// A button: a press and a release over the same button call its onClick list.
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/ui/Selectable.h"

namespace tsim {

class Button : public Selectable {
    TSIM_TYPE(Button, Selectable)
public:
    static void describe(TypeInfo& t);

    std::vector<BoundCall> onClick;

    // Calls onClick when the button is usable; returns whether it did.
    bool click();

    void pointerUp(const PointerEvent&, bool overThis) override;
};

}  // namespace tsim
