#pragma once
// The turn gear: the player chooses a direction ahead of a junction with two buttons, and the
// gear takes the matching turn in the first frame a window for it is open.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class RawImage;

class LeftRight_BTN : public Behaviour {
    TSIM_TYPE(LeftRight_BTN, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<RawImage> GEAR_RAW;             // shows the gear position
    std::vector<std::string> Gear_Img;  // textures: 0 no direction, 1 left, 2 right

    static constexpr int kNoDirection = 0, kLeft = 1, kRight = 2;

    void Start() override;
    void Update() override;

    // Choosing while a direction is set clears the gear instead of switching it.
    void BT_Left_Turn();
    void BT_Right_Turn();
};

}  // namespace tsim
