#pragma once
// A dialog or panel that its own buttons open and close: the screens' close and "OK" buttons
// bind to it, so a prefab needs nothing outside itself to dismiss its dialogs.
#include "platform/core/Behaviour.h"

namespace tsim {

class PopupPanel : public Behaviour {
    TSIM_TYPE(PopupPanel, Behaviour)
public:
    static void describe(TypeInfo& t);

    void Open();   // shows this panel
    void Close();  // hides it
};

}  // namespace tsim
