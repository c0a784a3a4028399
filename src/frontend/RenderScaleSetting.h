#pragma once
// The settings screen's render-scale control: one button that steps through automatic, 100 %,
// 75 % and 50 % and shows the choice on its label. The choice is saved in RENDER_SCALE
// (0: automatic), which the window's renderer follows from the next frame.
#include <cstddef>

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace tsim {

class RenderScaleSetting : public Behaviour {
    TSIM_TYPE(RenderScaleSetting, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<Text> label;  // shows the choice

    struct Choice {
        float saved;  // RENDER_SCALE's value
        const char* label;
    };
    // In the order the button steps through them.
    static constexpr Choice kChoices[] = {{0.0f, "AUTO"}, {1.0f, "100 %"}, {0.75f, "75 %"}, {0.5f, "50 %"}};

    void OnEnable() override;  // the saved choice, each time the screen opens
    // Saves the next choice and shows it.
    void next();

    // The choice a saved value is shown as: the nearest share, or automatic for a value that
    // is no share (0, out of range, not a number).
    static size_t choiceOf(float saved);

private:
    void show();
};

}  // namespace tsim
