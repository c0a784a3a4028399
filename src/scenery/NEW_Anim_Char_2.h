#pragma once
// A person of the platforms and menus: plays the pose clip of the first flag set, in the order
// below, or walks back and forth with the "walk" clip; with no flag set, "stand_idle".
#include "scenery/AmbientCharacter.h"

namespace tsim {

class NEW_Anim_Char_2 : public AmbientCharacter {
    TSIM_TYPE(NEW_Anim_Char_2, AmbientCharacter)
public:
    static void describe(TypeInfo& t);

    bool Walk = false;
    bool Standing_talk = false;
    bool Phone_Talk = false;
    bool seat_idle = false;
    bool idle_standing1 = false;
    bool stand_steel_pos = false;

protected:
    std::vector<Choice> choices() override;
    const char* walkClip() const override;
    const char* defaultClip() const override;
};

}  // namespace tsim
