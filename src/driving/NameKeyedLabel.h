#pragma once
// A label that refreshes the text widget on its own object every frame from the game state,
// choosing what to show by the object's name (one table per kind of label). Nothing pushes
// values to it, so it always shows the latest ones.
#include <string>

#include "driving/LabelTable.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace tsim {

class NameKeyedLabel : public Behaviour {
    TSIM_TYPE(NameKeyedLabel, Behaviour)
public:
    static void describe(TypeInfo&) {}
    ~NameKeyedLabel() override = 0;

    void Update() override;

protected:
    virtual const LabelTable& table() const = 0;

private:
    // The row for the name the object had when it was last looked up.
    std::string rowName_;
    const LabelTable::Row* row_ = nullptr;
    bool looked_ = false;
    Ref<Text> label_;  // the object's first text widget, found once and kept while it lives
};

}  // namespace tsim
