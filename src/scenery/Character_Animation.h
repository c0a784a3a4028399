#pragma once
// A person of the platforms and menus: plays the pose clip of the first flag set, in the order
// below, or walks back and forth with the "walking" clip; with no flag set, "idle".
#include "scenery/AmbientCharacter.h"

namespace tsim {

class Character_Animation : public AmbientCharacter {
    TSIM_TYPE(Character_Animation, AmbientCharacter)
public:
    static void describe(TypeInfo& t);

    bool Setting = false;
    bool Setting_Talk = false;
    bool Idle = false;
    bool Stand_Talk = false;
    bool Mitting = false;
    bool Phone_Talk = false;
    bool Walk = false;
    bool TrainSelectScreen = false;  // choose again each time the screen reopens

    void OnEnable() override;

protected:
    std::vector<Choice> choices() override;
    const char* walkClip() const override;
    const char* defaultClip() const override;
};

}  // namespace tsim
