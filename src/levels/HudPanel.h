#pragma once
// A HUD panel that a button of its own closes (a hint's continue button, a dialog's close).
#include "platform/core/Behaviour.h"

namespace tsim {

class HudPanel : public Behaviour {
    TSIM_TYPE(HudPanel, Behaviour)
public:
    static void describe(TypeInfo& t);

    void Open();
    void Close();
};

}  // namespace tsim
