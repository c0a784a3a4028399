#pragma once
// Earnings, counters and pre-trip figures labels. The label's object name picks the row of the
// table in the .cpp.
#include "driving/NameKeyedLabel.h"

namespace tsim {

class Calculated_TEXT_Lable : public NameKeyedLabel {
    TSIM_TYPE(Calculated_TEXT_Lable, NameKeyedLabel)
public:
    static void describe(TypeInfo&) {}

    static const LabelTable& labels();

protected:
    const LabelTable& table() const override { return labels(); }
};

}  // namespace tsim
