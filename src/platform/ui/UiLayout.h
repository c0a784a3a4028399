#pragma once
// Where each UI element sits on its canvas. An element's rectangle follows from its parent's:
// anchors pick points of the parent, offsets move the corners from them, then the object's own
// Transform moves (localPosition) and scales (localScale, about the pivot) the result, and that
// scale carries on to its children. Rotation of UI elements is not supported.
#include "platform/ui/UiRect.h"

namespace tsim {

class SceneObject;

struct LayoutFrame {
    Vec2 origin{0.0f, 0.0f};  // the element's lower-left corner in canvas units
    Vec2 scale{1.0f, 1.0f};   // canvas units per unit of the element (all scales above it)
    Vec2 size{0.0f, 0.0f};    // the element's width and height in its own units

    // The rectangle it covers on the canvas, in canvas units.
    UiRect canvasRect() const;
    Vec2 toCanvas(const Vec2& local) const { return origin + local * scale; }
};

namespace layout {

// The frame of an object under a parent frame. An object without a RectTransform fills its
// parent (a plain grouping object), still moved and scaled by its Transform.
LayoutFrame childFrame(const SceneObject& object, const LayoutFrame& parent);

// The frame of any object: the canvas's own frame for a root canvas, an empty frame at the
// origin for objects on no canvas.
LayoutFrame frameOf(const SceneObject& object);

}  // namespace layout
}  // namespace tsim
