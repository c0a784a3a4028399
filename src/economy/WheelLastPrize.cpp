#include "economy/WheelLastPrize.h"

#include "economy/FortuneWheelManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

namespace tsim {

TSIM_REGISTER(WheelLastPrize);

void WheelLastPrize::describe(TypeInfo& t) {
    t.field("wheel", &WheelLastPrize::wheel);
    t.field("label", &WheelLastPrize::label);
}

void WheelLastPrize::LateUpdate() {
    if (!wheel || !label) return;
    // A turn names its prize in CurrentCoinsAmount; before any turn the amount is the one the
    // wheel opened with.
    const int prize = wheel->CurrentCoinsAmount > 0 ? wheel->CurrentCoinsAmount : wheel->PreviousCoinsAmount;
    if (prize == shown_) return;
    shown_ = prize;
    label->text = NumberFormat::integer(prize);
}

}  // namespace tsim
