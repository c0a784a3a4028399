#pragma once
// The cab view: a horizontal drag turns the camera, which stays within 15 degrees either side
// of straight ahead, tilted 8 degrees down. The vertical drag does nothing here.
#include "platform/core/Behaviour.h"

namespace tsim {

class TouchScreen_Control : public Behaviour {
    TSIM_TYPE(TouchScreen_Control, Behaviour)
public:
    static void describe(TypeInfo& t);

    static constexpr float kDragYawFactor = 6;  // degrees per unit of horizontal drag
    static constexpr float kPitch = 8;
    static constexpr float kLeftmostYaw = 345;  // 15 degrees left of ahead
    static constexpr float kRightmostYaw = 15;

    // Drag-area binding.
    void PlayerRotation(float horizontal, float vertical);
};

}  // namespace tsim
