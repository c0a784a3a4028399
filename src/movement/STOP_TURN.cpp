/*
 * Disables both turn buttons when the train enters a trigger whose junction window is closed. The
 * trigger's own name selects the window.
 */
#include "movement/STOP_TURN.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

namespace tsim {
namespace {

// A missing button or component is skipped, so one button can be locked without the other.
void lockTurnButton(const char* name) {
    SceneObject* button = SceneObject::Find(name);
    if (!button) return;
    if (auto* b = button->GetComponent<Button>()) b->interactable = false;
    if (auto* image = button->GetComponent<Image>()) image->raycastTarget = false;
}

}  // namespace

TSIM_REGISTER(STOP_TURN);

void STOP_TURN::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    const bool* window = turnWindow(gameObject().name());
    // A name without a window, or a window still open, leaves the buttons usable.
    if (!window || *window) return;
    lockTurnButton("LBtn");
    lockTurnButton("RBtn");
}

}  // namespace tsim
