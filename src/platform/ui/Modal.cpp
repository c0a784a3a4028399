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

bool isDim(const SceneObject& object, const LayoutFrame& frame, const Vec2& canvasSize) {
    const Image* image = object.GetComponent<Image>();
    if (!image || !image->enabled() || !image->raycastTarget || !(image->color.a < kOpaque)) return false;
    const UiRect r = frame.canvasRect();
    return r.min.x <= kSlack && r.min.y <= kSlack && r.max.x >= canvasSize.x - kSlack && r.max.y >= canvasSize.y - kSlack;
}

bool dimUnder(const SceneObject& object, const LayoutFrame& frame, const Vec2& canvasSize) {
    if (isDim(object, frame, canvasSize)) return true;
    for (const SceneObject* child : object.children())
        if (child->activeSelf() && dimUnder(*child, layout::childFrame(*child, frame), canvasSize)) return true;
    return false;
}

}  // namespace

bool modalShown(const Engine& engine, const Canvas* except) {
    for (const Canvas* canvas : canvasesInDrawOrder(engine)) {
        if (canvas == except) continue;
        LayoutFrame root;
        root.size = canvas->size();
        if (dimUnder(canvas->gameObject(), root, root.size)) return true;
    }
    return false;
}

}  // namespace tsim::ui
