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

    // The bank's price of a train's engine as the inventory shows it: trains 1 to 4; any other
    // index leaves the label as it is.
    static std::optional<std::string> engineCostByTrain(int trainIndex);

protected:
    const LabelTable& table() const override { return labels(); }
};

}  // namespace tsim
