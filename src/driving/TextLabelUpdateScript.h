#pragma once
// Driving HUD and level information labels (speed bands, stations, level number, messages).
// The label's object name picks the row of the table in the .cpp.
#include "driving/NameKeyedLabel.h"

namespace tsim {

class TextLabelUpdateScript : public NameKeyedLabel {
    TSIM_TYPE(TextLabelUpdateScript, NameKeyedLabel)
public:
    static void describe(TypeInfo&) {}

    static const LabelTable& labels();

protected:
    const LabelTable& table() const override { return labels(); }
};

}  // namespace tsim
