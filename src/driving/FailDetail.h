#pragma once
// The failed drive's popup explains itself: what happened and at what speed, the fuel paid back
// and the bonuses kept, and the price of a retry on its button (rules/DriveTexts.h).
#include "platform/core/Behaviour.h"

namespace tsim {

class Text;

class FailDetail : public Behaviour {
    TSIM_TYPE(FailDetail, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<Text> Headline_TXT, Explain_TXT, Refund_TXT, Retry_TXT;

    void Update() override;
};

}  // namespace tsim
