/*
 * Gives one kind of AmbientCharacter its standing, seated and lying poses and its walk, as a list
 * that the base class tests from the top.
 */
#include "scenery/NEW_Anim_Char_3.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(NEW_Anim_Char_3);

void NEW_Anim_Char_3::describe(TypeInfo& t) {
    t.field("Standing_talk", &NEW_Anim_Char_3::Standing_talk);
    t.field("Walk", &NEW_Anim_Char_3::Walk);
    t.field("idle_standing1", &NEW_Anim_Char_3::idle_standing1);
    t.field("sleeping_on_banch", &NEW_Anim_Char_3::sleeping_on_banch);
    t.field("idle_seating", &NEW_Anim_Char_3::idle_seating);
    t.field("laughing_seating", &NEW_Anim_Char_3::laughing_seating);
    t.field("laying_on_banch", &NEW_Anim_Char_3::laying_on_banch);
    describeCommon(t);
}

std::vector<AmbientCharacter::Choice> NEW_Anim_Char_3::choices() {
    // Walk comes before the five poses below it, so a person with Walk and sleeping_on_banch both
    // set walks; a new pose that must win over walking belongs above it.
    return {
        {&Standing_talk, "stand_tank"},
        {&Walk, nullptr},  // walks
        {&idle_standing1, "idle_stand"},
        {&sleeping_on_banch, "sleeping_on_banch"},
        {&idle_seating, "idle_seating"},
        {&laughing_seating, "laughing_seating"},
        {&laying_on_banch, "laying_on_banch"},
    };
}

const char* NEW_Anim_Char_3::walkClip() const { return "walk"; }
const char* NEW_Anim_Char_3::defaultClip() const { return "idle_stand"; }

}  // namespace tsim
