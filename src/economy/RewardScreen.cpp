/*
 * Shows or hides the whole screen by switching its own object, leaving whatever else is in the
 * scene alone.
 */
#include "economy/RewardScreen.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(RewardScreen);

void RewardScreen::describe(TypeInfo& t) {
    t.method("Open", &RewardScreen::Open);
    t.method("Close", &RewardScreen::Close);
}

void RewardScreen::Open() { gameObject().SetActive(true); }
void RewardScreen::Close() { gameObject().SetActive(false); }

}  // namespace tsim
