#pragma once
// The base of everything drawn on a canvas. Only graphics catch the pointer: a button, slider
// or drag area takes the touches that land on a graphic of its own object or of its children.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

class Graphic : public Component {
    TSIM_TYPE(Graphic, Component)
public:
    static void describe(TypeInfo& t);
    ~Graphic() override = 0;  // only its kinds (Text, Image, RawImage) are placed

    Color color;
    bool raycastTarget = true;  // false lets touches through to what lies below

    // Catches the pointer: enabled, a raycast target, on an active object.
    bool catchesPointer() const { return raycastTarget && isActiveAndEnabled(); }
};

}  // namespace tsim
