/*
 * Describes the image's fields and computes the rectangle a straight fill leaves visible. The fill
 * amount is limited both when set and when read, because describe exposes the stored field
 * directly and a value written that way bypasses setFillAmount.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Image);

namespace {
// NaN is turned into 0 before the clamp, so the result does not depend on how the clamp compares
// it.
float clampedAmount(float v) { return std::isnan(v) ? 0.0f : math::clamp01(v); }
}  // namespace

void Image::describe(TypeInfo& t) {
    t.field("sprite", &Image::sprite);
    t.enumField("type", &Image::type, {"Simple", "Sliced", "Tiled", "Filled"});
    t.enumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("fillAmount", &Image::fillAmount_);
}

float Image::fillAmount() const { return clampedAmount(fillAmount_); }

void Image::setFillAmount(float amount) { fillAmount_ = clampedAmount(amount); }

UiRect Image::filledRect(const UiRect& full) const {
    if (type != Type::Filled) return full;
    const float f = fillAmount();
    UiRect r = full;
    // Only the edge opposite the origin moves. For x from 0 to 200 and an amount of 0.25, a left
    // origin shows 0 to 50 and a right origin 150 to 200.
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == kOriginRight)
            r.min.x = full.max.x - full.width() * f;
        else
            r.max.x = full.min.x + full.width() * f;
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == kOriginTop)
            r.min.y = full.max.y - full.height() * f;
        else
            r.max.y = full.min.y + full.height() * f;
    }
    return r;
}

}  // namespace tsim
