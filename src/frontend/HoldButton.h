#pragma once
// A button that acts while it is held: onPress when a finger goes down on it, onRelease when
// that finger lets go, wherever it is then (a finger that slides off still ends the hold).
// A click (press and release over it) also calls its ordinary onClick list.
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/ui/Button.h"

namespace tsim {

class HoldButton : public Button {
    TSIM_TYPE(HoldButton, Button)
public:
    static void describe(TypeInfo& t);

    std::vector<BoundCall> onPress;
    std::vector<BoundCall> onRelease;

    void pointerDown(const PointerEvent& e) override;
    void pointerUp(const PointerEvent& e, bool overThis) override;
    // A hold that is cut short (the button hidden or switched off mid-hold) still releases.
    void OnDisable() override;

    bool held() const { return held_; }

private:
    bool held_ = false;
    void release();
};

}  // namespace tsim
