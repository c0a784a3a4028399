/*
 * Gives one kind of AmbientCharacter its flags, clip names and order of tests, from which the base
 * class picks what to play.
 */
#include "scenery/NEW_Anim_Char_1.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(NEW_Anim_Char_1);

void NEW_Anim_Char_1::describe(TypeInfo& t) {
    t.field("Standing_talk", &NEW_Anim_Char_1::Standing_talk);
    t.field("Walk", &NEW_Anim_Char_1::Walk);
    t.field("idle_standing1", &NEW_Anim_Char_1::idle_standing1);
    t.field("idle_standing2", &NEW_Anim_Char_1::idle_standing2);
    t.field("Phone_Talk", &NEW_Anim_Char_1::Phone_Talk);
    t.field("Standing_anger", &NEW_Anim_Char_1::Standing_anger);
    describeCommon(t);
}

std::vector<AmbientCharacter::Choice> NEW_Anim_Char_1::choices() {
    // The first set flag wins: Standing_talk hides Walk, and Walk hides the four poses after it.
    return {
        {&Standing_talk, "stand_talk"},
        {&Walk, nullptr},  // walks
        {&idle_standing1, "idlestand1"},
        {&idle_standing2, "idlestand2"},
        {&Phone_Talk, "talk_phone"},
        {&Standing_anger, "stand_anger"},
    };
}

const char* NEW_Anim_Char_1::walkClip() const { return "walk"; }
// The same clip as for idle_standing1, so that flag alone looks the same as no flag.
const char* NEW_Anim_Char_1::defaultClip() const { return "idlestand1"; }

}  // namespace tsim
