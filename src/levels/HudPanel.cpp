/*
 * Shows or hides the very object it sits on, so a bound button call needs no other reference.
 */
#include "levels/HudPanel.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(HudPanel);

void HudPanel::describe(TypeInfo& t) {
    t.method("Open", &HudPanel::Open);
    t.method("Close", &HudPanel::Close);
}

void HudPanel::Open() { gameObject().SetActive(true); }
void HudPanel::Close() { gameObject().SetActive(false); }

}  // namespace tsim
