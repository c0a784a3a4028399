#pragma once
// A train that comes in along its own forward (+z) and stops where the scene placed it: it
// starts `distance` metres back and brakes evenly to a stand in `seconds`, then stands still
// and switches itself off, so that a screen behind which it waits costs nothing to draw.
#include "platform/core/Behaviour.h"

namespace tsim {

class RollIn : public Behaviour {
    TSIM_TYPE(RollIn, Behaviour)
public:
    static void describe(TypeInfo& t);

    float distance = 120;  // metres it rolls
    float seconds = 9;     // until it stands

    void Start() override;
    void Update() override;

private:
    Vec3 stop_{0};  // where it stands at the end, in its parent's space
    Vec3 along_{0, 0, 1};
    float time_ = 0;

    void placeAt(float t);
};

}  // namespace tsim
