/*
 * Applies a turn to the shared turn windows when the object named "Train" enters the trigger; with
 * neither direction set, entering changes nothing.
 */
#include "movement/AUTO_Turn.h"

#include "movement/TurnRules.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "state/GameState.h"

namespace tsim {

TSIM_REGISTER(AUTO_Turn);

void AUTO_Turn::describe(TypeInfo& t) {
    t.field("Left_TURN", &AUTO_Turn::Left_TURN);
    t.field("Right_TURN", &AUTO_Turn::Right_TURN);
}

void AUTO_Turn::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    // Right_TURN alone decides the branch: the left rule is not tried even if the right one
    // changes nothing.
    if (Right_TURN)
        TurnRules::applyRightTurn(gameState.turnWindows, /*save=*/false);
    else if (Left_TURN)
        TurnRules::applyLeftTurn(gameState.turnWindows, /*save=*/false);
}

}  // namespace tsim
