#pragma once
// A person of the platforms and menus: plays the pose clip of the first flag set, in the order
// below, or walks back and forth with the "walk" clip; with no flag set, "idle_stand".
#include "scenery/AmbientCharacter.h"

namespace tsim {

class NEW_Anim_Char_3 : public AmbientCharacter {
    TSIM_TYPE(NEW_Anim_Char_3, AmbientCharacter)
public:
    static void describe(TypeInfo& t);

    bool Standing_talk = false;
    bool Walk = false;
    bool idle_standing1 = false;
    bool sleeping_on_banch = false;
    bool idle_seating = false;
    bool laughing_seating = false;
    bool laying_on_banch = false;

protected:
    std::vector<Choice> choices() override;
    const char* walkClip() const override;
    const char* defaultClip() const override;
};

}  // namespace tsim
