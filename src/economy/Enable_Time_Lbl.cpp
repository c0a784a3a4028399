/*
 * Copies a saved countdown into its fields each frame and writes it to the Text on the same
 * object; it never counts down itself.
 */
#include "economy/Enable_Time_Lbl.h"

#include <cmath>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"
#include "rules/Rewards.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Enable_Time_Lbl);

void Enable_Time_Lbl::describe(TypeInfo& t) {
    t.field("minutes", &Enable_Time_Lbl::minutes);
    t.field("seconds", &Enable_Time_Lbl::seconds);
    t.field("secTimer", &Enable_Time_Lbl::secTimer);
}

void Enable_Time_Lbl::Update() {
    // Under another object name secTimer keeps the value it already has, and the label shows that.
    const std::string_view name = gameObject().name();
    if (name == "Spin_TIMER_TXT") secTimer = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME);
    else if (name == "FreeCoin_TIMER_TXT") secTimer = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2);
    // 125 seconds split into 2 and 5. The label is built from secTimer, not from these two.
    minutes = std::floor(secTimer / 60);
    seconds = std::fmod(secTimer, 60.0f);
    if (Text* label = gameObject().GetComponent<Text>()) label->text = rules::timerLabel(secTimer);
}

}  // namespace tsim
