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

void RewardScreen::OnEnable() { putAway_.take(replaces); }
void RewardScreen::OnDisable() { putAway_.giveBack(); }

}  // namespace tsim
