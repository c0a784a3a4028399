#pragma once
// The halo around a lamp: a soft billboard the renderer draws while the component is enabled.
// Blinking lamps switch it on and off.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

class Glow : public Component {
    TSIM_TYPE(Glow, Component)
public:
    static void describe(TypeInfo& t);

    Color color{1, 0.2f, 0.1f, 1};
    float size = 0.5f;  // radius in metres
};

}  // namespace tsim
