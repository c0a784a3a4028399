/*
 * Shows a one-time hint when the train drives into a trigger. The trigger's object name selects a
 * table row, which gives the stored flag and what happens next: time keeps running, time stops, or
 * the panel is hidden after three seconds. A freezing hint leaves its panel in a static reference
 * common to all triggers; holdsTheGame reads it and the continue button clears it.
 */
#include "frontend/FirstTime_Tutorial.h"

#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(FirstTime_Tutorial);

namespace {

enum class HintEffect { Stay, Freeze, HideAfterThreeSeconds };

struct Hint {
    std::string_view trigger;
    const char* key;
    HintEffect effect;
};

// Tested in this order; the trigger's object name selects the row.
constexpr Hint kHints[] = {
    {"Break_Tutorial", keys::First_Tutorial_BREAK, HintEffect::Freeze},
    {"DragScreen_Tutorial", keys::First_Tutorial_TOUCH_SC, HintEffect::Stay},
    {"FirstRight", keys::First_Tutorial_TURN, HintEffect::Freeze},
    {"LeftTurnAhead", keys::First_Tutorial_TURN_NOTIFY, HintEffect::HideAfterThreeSeconds},
    {"AITrainStart", keys::First_Tutorial_Signal, HintEffect::Freeze},
    {"Horn_Bonus_Tutorial", keys::First_Tutorial_ACCU_BONUS, HintEffect::Freeze},
    {"Rain_Bonus_Tutorial", keys::First_Tutorial_Rain_BONUS, HintEffect::Freeze},
    {"Signal_Notify", keys::First_Tutorial_Signal_Notify, HintEffect::HideAfterThreeSeconds},
};

// Only zero means not yet shown, so any other value would serve as well.
constexpr int kShown = 100;

}  // namespace

Ref<SceneObject> FirstTime_Tutorial::frozenBy_;

void FirstTime_Tutorial::describe(TypeInfo& t) {
    t.field("Tutorial_Obj", &FirstTime_Tutorial::Tutorial_Obj);
    t.method("Game_Start_Continue", &FirstTime_Tutorial::Game_Start_Continue);
}

void FirstTime_Tutorial::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() != "Train") return;
    for (const Hint& hint : kHints) {
        // A wrong name and a hint already shown both move on to the next row, so driving through
        // the trigger again runs off the table and does nothing.
        if (gameObject().name() != hint.trigger || PrefStore::GetInt(hint.key) != 0) continue;
        // Recorded even without a panel, so a missing panel is never shown later either.
        PrefStore::SetInt(hint.key, kShown);
        if (Tutorial_Obj) Tutorial_Obj->SetActive(true);
        // Freezing without a panel would leave no button to continue with.
        if (hint.effect == HintEffect::Freeze && Tutorial_Obj) {
            Time::setTimeScale(0);
            frozenBy_ = Tutorial_Obj;
        }
        if (hint.effect == HintEffect::HideAfterThreeSeconds) StartRoutine("Delay_False_Obj", Delay_False_Obj());
        return;
    }
}

void FirstTime_Tutorial::Game_Start_Continue() {
    frozenBy_ = nullptr;
    Time::setTimeScale(1);
}

// A panel hidden by other means stops counting even while frozenBy_ still points at it.
bool FirstTime_Tutorial::holdsTheGame() { return frozenBy_ && frozenBy_->activeInHierarchy(); }

Routine FirstTime_Tutorial::Delay_False_Obj() {
    co_await WaitSeconds(3);
    // The routine is also started for a hint that has no panel.
    if (Tutorial_Obj) Tutorial_Obj->SetActive(false);
}

}  // namespace tsim
