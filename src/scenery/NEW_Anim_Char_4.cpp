/*
 * Gives one kind of AmbientCharacter its flags, clip names and order of tests for the base class
 * to choose from.
 */
#include "scenery/NEW_Anim_Char_4.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(NEW_Anim_Char_4);

void NEW_Anim_Char_4::describe(TypeInfo& t) {
    t.field("Standing_talk", &NEW_Anim_Char_4::Standing_talk);
    t.field("Walk", &NEW_Anim_Char_4::Walk);
    t.field("talk_phone", &NEW_Anim_Char_4::talk_phone);
    t.field("seat_talk1", &NEW_Anim_Char_4::seat_talk1);
    t.field("seat_talk2", &NEW_Anim_Char_4::seat_talk2);
    t.field("seat_idle", &NEW_Anim_Char_4::seat_idle);
    t.field("stand_idle", &NEW_Anim_Char_4::stand_idle);
    describeCommon(t);
}

std::vector<AmbientCharacter::Choice> NEW_Anim_Char_4::choices() {
    // The flag stand_idle has no entry here: its clip is the default, played when none of these
    // six is set, so setting it beside another flag changes nothing.
    return {
        {&Standing_talk, "stand_talk"},
        {&Walk, nullptr},  // walks
        {&talk_phone, "talk_phone"},
        {&seat_talk1, "seat_talk1"},
        {&seat_talk2, "seat_talk2"},
        {&seat_idle, "seat_idle"},
    };
}

const char* NEW_Anim_Char_4::walkClip() const { return "walk"; }
const char* NEW_Anim_Char_4::defaultClip() const { return "stand_idle"; }

}  // namespace tsim
