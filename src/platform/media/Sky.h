#pragma once
// The colours of the open air in a scene: the sky from its top to the horizon, and the light
// the sky and the ground throw into shadows. The renderer takes the first one on an active
// object (a storm's, while it rains, comes before the level's own); a scene without one is
// drawn under a clear day's sky.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tsim {

class Sky : public Component {
    TSIM_TYPE(Sky, Component)
public:
    static void describe(TypeInfo& t);

    Color zenith{0.30f, 0.52f, 0.86f, 1};
    Color horizon{0.78f, 0.86f, 0.93f, 1};  // also the colour distant things fade into
    Color ambientSky{0.56f, 0.61f, 0.70f, 1};
    Color ambientGround{0.36f, 0.34f, 0.30f, 1};
    float sunlight = 1;  // share of the sun that gets through: less under storm clouds
    // Metres at which the haze has closed in to two thirds (a misty day, a storm); 0, or more
    // than the camera's own reach, leaves the fog at the camera's far distance.
    float fogDistance = 0;

    // The haze's reach for a camera that sees `cameraReach` metres in clear air.
    float fogReach(float cameraReach) const;
};

}  // namespace tsim
