#pragma once
// A slider: a value between minValue and maxValue that the player drags along the slider's
// rectangle. onValueChanged gets the new value after every change, whether it came from the
// player or from code; a "change" to the value it already has is no change and calls nothing.
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace tsim {

class RectTransform;

class Slider : public Selectable {
    TSIM_TYPE(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void describe(TypeInfo& t);

    // Optional visuals kept in step with the value: the fill's anchors span the value's share of
    // the slider, the handle's anchors sit at it.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    std::vector<BoundCall> onValueChanged;  // a dynamic argument receives the value (float)

    // Within the range, and whole when wholeNumbers is set, whatever was written.
    float value() const;
    void setValue(float v);              // clamped (and rounded); notifies when it changes
    void setValueWithoutNotify(float v);
    // The value's place in the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Each keeps the value inside the new range, notifying when that changes it.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    // Puts the value under a point in canvas units (used by the pointer and by the driver).
    void setFromCanvasPoint(const Vec2& canvasPoint);
    // The point in canvas units, on the slider's centre line, that stands for the value: where
    // a finger goes to set it.
    Vec2 canvasPointOf(float value) const;

    void OnEnable() override;
    void pointerDown(const PointerEvent& e) override;
    void pointerMove(const PointerEvent& e) override;

private:
    float limit(float v) const;
    void set(float v, bool notify);
    // After a change of range or rounding: the value as it now reads, notifying if that differs.
    void keepInRange(float before);
    void notifyChanged();
    void updateVisuals();
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    int notifying_ = 0;  // depth of onValueChanged calls in progress
};

}  // namespace tsim
