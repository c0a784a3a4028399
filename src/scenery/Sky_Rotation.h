#pragma once
// Turns the sky of a level at 2 degrees a second (the "_Rotation" of the sky material on its
// object's renderer) and starts the rain sound through "SOUND".
#include "platform/core/Behaviour.h"

namespace tsim {

class Sky_Rotation : public Behaviour {
    TSIM_TYPE(Sky_Rotation, Behaviour)
public:
    static void describe(TypeInfo&) {}

    static constexpr float kDegreesPerSecond = 2;

    void Start() override;
    void Update() override;
};

}  // namespace tsim
