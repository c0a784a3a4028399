#include "movement/LeftRight_BTN.h"

#include "movement/TurnRules.h"
#include "platform/core/SceneError.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RawImage.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"
#include "platform/core/SceneObject.h"

namespace tsim {
namespace {

int gear() { return PrefStore::GetInt(keys::TURN_GEAR); }

bool directionChosen(int g) { return g == LeftRight_BTN::kLeft || g == LeftRight_BTN::kRight; }

}  // namespace

TSIM_REGISTER(LeftRight_BTN);

void LeftRight_BTN::describe(TypeInfo& t) {
    t.needed("GEAR_RAW", &LeftRight_BTN::GEAR_RAW);
    t.field("Gear_Img", &LeftRight_BTN::Gear_Img);
    t.method("BT_Left_Turn", &LeftRight_BTN::BT_Left_Turn);
    t.method("BT_Right_Turn", &LeftRight_BTN::BT_Right_Turn);
}

void LeftRight_BTN::Start() { PrefStore::SetInt(keys::TURN_GEAR, kNoDirection); }

void LeftRight_BTN::Update() {
    const int g = gear();
    // The turn comes before the picture so that a fault in the widget never costs a junction.
    if (g == kRight) TurnRules::applyRightTurn(gameState.turnWindows, /*save=*/true);
    if (g == kLeft) TurnRules::applyLeftTurn(gameState.turnWindows, /*save=*/true);
    // A stored value other than left or right shows and acts as no direction.
    const int shown = directionChosen(g) ? g : kNoDirection;
    require(GEAR_RAW, *this, "GEAR_RAW").texture = at(Gear_Img, shown, *this, "Gear_Img");
}

void LeftRight_BTN::BT_Left_Turn() { PrefStore::SetInt(keys::TURN_GEAR, directionChosen(gear()) ? kNoDirection : kLeft); }

void LeftRight_BTN::BT_Right_Turn() { PrefStore::SetInt(keys::TURN_GEAR, directionChosen(gear()) ? kNoDirection : kRight); }

}  // namespace tsim
