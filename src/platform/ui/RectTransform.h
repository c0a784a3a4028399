#pragma once
// The layout of a UI element inside its parent. Anchors pick two points of the parent's
// rectangle (as fractions of its size); offsetMin moves the lower-left corner from the min
// anchor and offsetMax the upper-right corner from the max anchor, in canvas units. The offsets
// are the stored values: anchoredPosition and sizeDelta are views computed from them, so a
// panel slide that moves one offset leaves the other exactly where it was.
#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace tsim {

class RectTransform : public Component {
    TSIM_TYPE(RectTransform, Component)
public:
    static void describe(TypeInfo& t);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 offsetMin() const { return offsetMin_; }
    Vec2 offsetMax() const { return offsetMax_; }
    void setAnchorMin(const Vec2& a) { anchorMin_ = a; }
    void setAnchorMax(const Vec2& a) { anchorMax_ = a; }
    // Keeps anchoredPosition and sizeDelta, so the rectangle moves around its new pivot.
    void setPivot(const Vec2& p);
    void setOffsetMin(const Vec2& o) { offsetMin_ = o; }
    void setOffsetMax(const Vec2& o) { offsetMax_ = o; }

    // The pivot's position relative to the anchors' reference point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(const Vec2& p);  // moves both offsets
    // How much larger the rectangle is than the distance between its anchors.
    Vec2 sizeDelta() const { return offsetMax_ - offsetMin_; }
    void setSizeDelta(const Vec2& s);  // grows around the pivot

    // The rectangle inside a parent of the given size, in the parent's units with the origin
    // at its lower-left corner, before this object's own position and scale.
    UiRect rectIn(const Vec2& parentSize) const;
    // The same inside its actual parent (or canvas).
    UiRect rectInParent() const;
    // Its width and height in its own units.
    Vec2 size() const { return rectInParent().size(); }
    // Where it is drawn on its canvas, in canvas units, after every position and scale above it.
    UiRect canvasRect() const;

private:
    // A new element is a 100×100 square centred on its parent.
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 offsetMin_{-50.0f, -50.0f};
    Vec2 offsetMax_{50.0f, 50.0f};
};

}  // namespace tsim
