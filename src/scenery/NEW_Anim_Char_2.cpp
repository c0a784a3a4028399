/*
 * Gives one kind of AmbientCharacter its flags and clip names, and the order in which the base
 * class tests them.
 */
#include "scenery/NEW_Anim_Char_2.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(NEW_Anim_Char_2);

void NEW_Anim_Char_2::describe(TypeInfo& t) {
    t.field("Walk", &NEW_Anim_Char_2::Walk);
    t.field("Standing_talk", &NEW_Anim_Char_2::Standing_talk);
    t.field("Phone_Talk", &NEW_Anim_Char_2::Phone_Talk);
    t.field("seat_idle", &NEW_Anim_Char_2::seat_idle);
    t.field("idle_standing1", &NEW_Anim_Char_2::idle_standing1);
    t.field("stand_steel_pos", &NEW_Anim_Char_2::stand_steel_pos);
    describeCommon(t);
}

std::vector<AmbientCharacter::Choice> NEW_Anim_Char_2::choices() {
    // This order counts, not that of the fields: Walk is declared first, but a person with Walk
    // and Standing_talk both set stands and talks.
    return {
        {&Standing_talk, "stand_talk"},
        {&Walk, nullptr},  // walks
        {&idle_standing1, "stand_idle"},
        {&seat_idle, "seat_idle"},
        {&Phone_Talk, "talk_phone"},
        {&stand_steel_pos, "stand_steel_pos"},
    };
}

const char* NEW_Anim_Char_2::walkClip() const { return "walk"; }
// Also the clip of idle_standing1.
const char* NEW_Anim_Char_2::defaultClip() const { return "stand_idle"; }

}  // namespace tsim
