#pragma once
// A person of the platforms and menus: plays the pose clip of the first flag set, in the order
// below, or walks back and forth with the "walk" clip; with no flag set, "stand_talk".
#include "scenery/AmbientCharacter.h"

namespace tsim {

class NEW_Anim_Char_5 : public AmbientCharacter {
    TSIM_TYPE(NEW_Anim_Char_5, AmbientCharacter)
public:
    static void describe(TypeInfo& t);

    bool seat_on_floor1 = false;
    bool seat_on_floor2 = false;
    bool walk = false;
    bool dancing1 = false;
    bool dancing2 = false;
    bool seat_talk = false;
    bool stand_talk = false;
    bool seat_idle = false;
    bool seat_floor_idle = false;
    bool laying_on_ground_idle = false;

protected:
    std::vector<Choice> choices() override;
    const char* walkClip() const override;
    const char* defaultClip() const override;
};

}  // namespace tsim
