#include "economy/RewardScreen.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(RewardScreen);

void RewardScreen::describe(TypeInfo& t) {
    t.field("replaces", &RewardScreen::replaces);
    t.method("Open", &RewardScreen::Open);
    t.method("Close", &RewardScreen::Close);
}

void RewardScreen::Open() { gameObject().SetActive(true); }
void RewardScreen::Close() { gameObject().SetActive(false); }

void RewardScreen::OnEnable() {
    for (const Ref<SceneObject>& dialog : replaces)
        if (dialog && dialog->activeSelf()) {
            dialog->SetActive(false);
            putAway_.push_back(dialog);
        }
}

// What the screen put away comes back; a dialog with nothing left to offer (the day taken in
// the calendar) puts itself away again.
void RewardScreen::OnDisable() {
    for (const Ref<SceneObject>& dialog : putAway_)
        if (dialog) dialog->SetActive(true);
    putAway_.clear();
}

}  // namespace tsim
