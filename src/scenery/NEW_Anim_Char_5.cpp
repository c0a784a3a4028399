/*
 * Gives one kind of AmbientCharacter its floor, seated, standing and dancing poses and its walk,
 * for the base class to choose from.
 */
#include "scenery/NEW_Anim_Char_5.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(NEW_Anim_Char_5);

void NEW_Anim_Char_5::describe(TypeInfo& t) {
    t.field("seat_on_floor1", &NEW_Anim_Char_5::seat_on_floor1);
    t.field("seat_on_floor2", &NEW_Anim_Char_5::seat_on_floor2);
    t.field("walk", &NEW_Anim_Char_5::walk);
    t.field("dancing1", &NEW_Anim_Char_5::dancing1);
    t.field("dancing2", &NEW_Anim_Char_5::dancing2);
    t.field("seat_talk", &NEW_Anim_Char_5::seat_talk);
    t.field("stand_talk", &NEW_Anim_Char_5::stand_talk);
    t.field("seat_idle", &NEW_Anim_Char_5::seat_idle);
    t.field("seat_floor_idle", &NEW_Anim_Char_5::seat_floor_idle);
    t.field("laying_on_ground_idle", &NEW_Anim_Char_5::laying_on_ground_idle);
    describeCommon(t);
}

std::vector<AmbientCharacter::Choice> NEW_Anim_Char_5::choices() {
    // Both seat_on_floor flags win over walk, and walk wins over the seven poses after it: with
    // walk and dancing1 set the person walks. The entries point at this object's own fields, so
    // they show the flags as they are when read and must not outlive the object.
    return {
        {&seat_on_floor1, "seat_on_floor1"},
        {&seat_on_floor2, "seat_on_floor2"},
        {&walk, nullptr},  // walks
        {&dancing1, "dancing1"},
        {&dancing2, "dancing2"},
        {&seat_talk, "seat_talk"},
        {&stand_talk, "stand_talk"},
        {&seat_idle, "seat_idle"},
        {&seat_floor_idle, "seat_floor_idle"},
        {&laying_on_ground_idle, "laying_on_ground_idle"},
    };
}

const char* NEW_Anim_Char_5::walkClip() const { return "walk"; }
// Also the clip of the stand_talk flag.
const char* NEW_Anim_Char_5::defaultClip() const { return "stand_talk"; }

}  // namespace tsim
