/*
 * Gives one kind of AmbientCharacter its flags, clip names and order of tests, and lets it choose
 * its clip anew when it is enabled again.
 */
#include "scenery/Character_Animation.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Character_Animation);

void Character_Animation::describe(TypeInfo& t) {
    t.field("Setting", &Character_Animation::Setting);
    t.field("Setting_Talk", &Character_Animation::Setting_Talk);
    t.field("Idle", &Character_Animation::Idle);
    t.field("Stand_Talk", &Character_Animation::Stand_Talk);
    t.field("Mitting", &Character_Animation::Mitting);
    t.field("Phone_Talk", &Character_Animation::Phone_Talk);
    t.field("Walk", &Character_Animation::Walk);
    describeCommon(t);
    t.field("TrainSelectScreen", &Character_Animation::TrainSelectScreen);
}

std::vector<AmbientCharacter::Choice> Character_Animation::choices() {
    // The order settles what happens when several flags are set: with Idle and Walk both true,
    // "idle" plays.
    return {
        {&Setting, "sitting"},
        {&Setting_Talk, "sit_talk"},
        {&Idle, "idle"},
        {&Stand_Talk, "talk"},
        {&Mitting, "meeting"},
        {&Phone_Talk, "talk_on_phone"},
        {&Walk, nullptr},  // walks
    };
}

const char* Character_Animation::walkClip() const { return "walking"; }
const char* Character_Animation::defaultClip() const { return "idle"; }

void Character_Animation::OnEnable() {
    // Choosing again picks up flags changed since the last choice; until started() holds, the base
    // class handles the enable.
    if (TrainSelectScreen && started()) choose();
    else AmbientCharacter::OnEnable();
}

}  // namespace tsim
