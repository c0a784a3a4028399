#pragma once
// A picture (a sprite by name) tinted by its colour. A filled image shows only a part of
// itself, fillAmount from 0 (nothing) to 1 (all): progress bars and radial timers.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace tsim {

class Image : public Graphic {
    TSIM_TYPE(Image, Graphic)
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin of the straight fills: where the filled part starts.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;

    static void describe(TypeInfo& t);

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Always within 0..1, whatever was written (a value the scene wrote out of range too).
    float fillAmount() const;
    // Limited to 0..1; a value that is not a number counts as 0.
    void setFillAmount(float amount);

    // The part of `full` that a straight fill shows; the whole rectangle for other kinds
    // (the renderer cuts radial fills itself).
    UiRect filledRect(const UiRect& full) const;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace tsim
