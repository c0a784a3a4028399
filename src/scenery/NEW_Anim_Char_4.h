#pragma once
// A person of the platforms and menus: plays the pose clip of the first flag set, in the order
// below, or walks back and forth with the "walk" clip; with no flag set, "stand_idle".
#include "scenery/AmbientCharacter.h"

namespace tsim {

class NEW_Anim_Char_4 : public AmbientCharacter {
    TSIM_TYPE(NEW_Anim_Char_4, AmbientCharacter)
public:
    static void describe(TypeInfo& t);

    bool Standing_talk = false;
    bool Walk = false;
    bool talk_phone = false;
    bool seat_talk1 = false;
    bool seat_talk2 = false;
    bool seat_idle = false;
    bool stand_idle = false;

protected:
    std::vector<Choice> choices() override;
    const char* walkClip() const override;
    const char* defaultClip() const override;
};

}  // namespace tsim
