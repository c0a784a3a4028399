#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CallList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace tsim {

TSIM_REGISTER(Slider);

namespace {
// A handler that keeps changing the value it is told about would otherwise recurse forever.
constexpr int kMaxNotifyDepth = 8;
}  // namespace

void Slider::describe(TypeInfo& t) {
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.enumField("direction", &Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    t.field("minValue", &Slider::minValue_);
    t.field("maxValue", &Slider::maxValue_);
    t.field("wholeNumbers", &Slider::wholeNumbers_);
    t.field("value", &Slider::value_);
    t.field("onValueChanged", &Slider::onValueChanged);
}

float Slider::limit(float v) const {
    // A range written upside down still has a lowest and a highest value.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN would pass through ordinary comparisons, so a stored one reads as the lowest value.
    if (std::isnan(v)) return lo;
    float out = math::clamp(v, lo, hi);
    if (wholeNumbers_) out = std::round(out);
    return out;
}

float Slider::value() const { return limit(value_); }

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
    if (std::isnan(v)) {
        reportSceneError(*this, "value", "a value that is not a number was ignored");
        return;
    }
    const float before = value();
    value_ = limit(v);
    updateVisuals();
    if (notify && value_ != before) notifyChanged();
}

void Slider::keepInRange(float before) {
    // With a value of 0.8 in 0 to 1, lowering the maximum to 0.5 stores 0.5 and notifies.
    value_ = limit(before);
    updateVisuals();
    if (value_ != before) notifyChanged();
}

void Slider::notifyChanged() {
    if (notifying_ >= kMaxNotifyDepth) {
        reportSceneError(*this, "onValueChanged", "keeps changing the value; further calls skipped");
        return;
    }
    ++notifying_;
    invokeAll(onValueChanged, MethodArg(value_));
    --notifying_;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue_ == minValue_) return 0.0f;
    // The signs cancel when the range is upside down: from 10 to 0, a value of 4 gives -6 / -10 =
    // 0.6.
    return math::clamp01((value() - minValue_) / (maxValue_ - minValue_));
}

void Slider::setNormalizedValue(float t) { setValue(minValue_ + (maxValue_ - minValue_) * math::clamp01(t)); }

void Slider::setMinValue(float v) {
    if (v == minValue_) return;
    // Must be read before the field changes, since value() already applies the new limits
    // afterwards.
    const float before = value();
    minValue_ = v;
    keepInRange(before);
}

void Slider::setMaxValue(float v) {
    if (v == maxValue_) return;
    const float before = value();
    maxValue_ = v;
    keepInRange(before);
}

void Slider::setWholeNumbers(bool on) {
    if (on == wholeNumbers_) return;
    const float before = value();
    wholeNumbers_ = on;
    keepInRange(before);
}

void Slider::setFromCanvasPoint(const Vec2& p) {
    const UiRect r = layout::frameOf(gameObject()).canvasRect();
    const int a = axis();
    const float length = r.max[a] - r.min[a];
    // A rectangle without length has no place to measure, so the value is left alone. The negated
    // test also stops on NaN.
    if (!(length > 0)) return;
    const float t = math::clamp01((p[a] - r.min[a]) / length);
    // On a right-to-left slider 200 units long, a point 50 from the left edge gives 0.25, turned
    // into 0.75.
    setNormalizedValue(reversed() ? 1.0f - t : t);
}

Vec2 Slider::canvasPointOf(float v) const {
    const UiRect r = layout::frameOf(gameObject()).canvasRect();
    const int a = axis();
    const float range = maxValue_ - minValue_;
    const float t = range > 0 ? math::clamp01((v - minValue_) / range) : 0.0f;
    Vec2 p = r.center();
    // The inverse of setFromCanvasPoint along the slider's axis; the other coordinate stays at the
    // centre.
    p[a] = r.min[a] + (reversed() ? 1.0f - t : t) * (r.max[a] - r.min[a]);
    return p;
}

void Slider::updateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    const float at = reversed() ? 1.0f - t : t;
    if (fillRect) {
        // The fill covers the full width across the slider. At a value of 0.3 it spans 0 to 0.3
        // along it, or 0.7 to 1 when reversed.
        Vec2 lo(0.0f, 0.0f), hi(1.0f, 1.0f);
        if (reversed())
            lo[a] = at;
        else
            hi[a] = at;
        fillRect->setAnchorMin(lo);
        fillRect->setAnchorMax(hi);
    }
    if (handleRect) {
        // Starting from the present anchors keeps the handle's placement across the slider; only
        // the slider's own axis is overwritten.
        Vec2 lo = handleRect->anchorMin(), hi = handleRect->anchorMax();
        lo[a] = hi[a] = at;
        handleRect->setAnchorMin(lo);
        handleRect->setAnchorMax(hi);
    }
}

void Slider::OnEnable() {
    // A value the scene wrote outside the range is brought inside quietly, as if set so.
    value_ = value();
    updateVisuals();
}

void Slider::pointerDown(const PointerEvent& e) {
    // A press alone moves the value to the touched point, without waiting for a drag.
    if (usable()) setFromCanvasPoint(e.position);
}

void Slider::pointerMove(const PointerEvent& e) {
    if (usable()) setFromCanvasPoint(e.position);
}

}  // namespace tsim
