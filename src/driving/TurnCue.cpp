#include "driving/TurnCue.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"
#include "state/GameState.h"

namespace tsim {

TSIM_REGISTER(TurnCue);

void TurnCue::describe(TypeInfo& t) {
    t.field("Panel", &TurnCue::Panel);
    t.field("Label", &TurnCue::Label);
    t.field("LeftRing", &TurnCue::LeftRing);
    t.field("RightRing", &TurnCue::RightRing);
}

void TurnCue::Update() {
    const TurnWindows& w = gameState.turnWindows;
    const bool right = w.isFirstRight || w.isSecondRight || w.isThirdRight || w.isFourthRight;
    const bool left = w.isFirstLeft || w.isSecondLeft || w.isThirdLeft;
    const bool show = (right || left) && !GameManager::isGameOver;
    if (Panel && Panel->activeSelf() != show) Panel->SetActive(show);
    if (LeftRing && LeftRing->activeSelf() != (show && left)) LeftRing->SetActive(show && left);
    if (RightRing && RightRing->activeSelf() != (show && right && !left)) RightRing->SetActive(show && right && !left);
    if (show && Label) Label->text = left ? "Junction: press the LEFT arrow to turn" : "Junction: press the RIGHT arrow to turn";
}

}  // namespace tsim
