#pragma once
// The wheel screen's "LAST PRIZE": the prize of the last turn, shown as soon as the wheel names
// it, and the prize the screen opened with before any turn. The wheel itself sets its amount
// label only once, when it starts.
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class FortuneWheelManager;
class Text;

class WheelLastPrize : public Behaviour {
    TSIM_TYPE(WheelLastPrize, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<FortuneWheelManager> wheel;
    Ref<Text> label;

    void LateUpdate() override;

private:
    int shown_ = -1;  // the amount on the label, -1 before the first
};

}  // namespace tsim
