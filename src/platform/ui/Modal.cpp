#include "platform/ui/Modal.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim::ui {

namespace {

constexpr float kOpaque = 0.99f;  // an alpha at or above this hides what is below: a screen
constexpr float kSlack = 1.0f;    // canvas units a dim may fall short of an edge

// A full-screen image that takes touches; a dim is one that lets what is below show through.
bool isCover(const SceneObject& object, const LayoutFrame& frame, const Vec2& canvasSize, bool dimOnly) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->enabled() || !image->raycastTarget) return false;
    if (dimOnly ? !(image->color.a < kOpaque) : !(image->color.a > 0)) return false;
    const UiRect r = frame.canvasRect();
    return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= canvasSize.x - kSlack && r.max.y >= canvasSize.y - kSlack;
}

bool coverUnder(const SceneObject& object, const LayoutFrame& frame, const Vec2& canvasSize, bool dimOnly) {
    if (isCover(object, frame, canvasSize, dimOnly)) return true;
    for (const SceneObject* child : object.children())
        if (child->activeSelf() && coverUnder(*child, layout::childFrame(*child, frame), canvasSize, dimOnly)) return true;
    return false;
}

bool coverOn(const Canvas& canvas, bool dimOnly) {
    LayoutFrame root;
    root.size = canvas.size();
    return coverUnder(canvas.gameObject(), root, root.size, dimOnly);
}

}  // namespace

bool modalShown(const Engine& engine, const Canvas* except) {
    for (const Canvas* canvas : canvasesInDrawOrder(engine)) {
        if (canvas == except) continue;
        if (coverOn(*canvas, /*dimOnly=*/true)) return true;
    }
    return false;
}

bool coveredFromAbove(const Engine& engine, const Canvas& canvas) {
    bool above = false;
    for (const Canvas* other : canvasesInDrawOrder(engine)) {
        if (above && coverOn(*other, /*dimOnly=*/false)) return true;
        if (other == &canvas) above = true;
    }
    return false;
}

}  // namespace tsim::ui
