#include "platform/ui/UiLayout.h"

#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tsim {

UiRect LayoutFrame::canvasRect() const {
    UiRect r{origin, origin + size * scale};
    // A mirrored element (negative scale) still covers its area; crossed offsets do not.
    if (scale.x < 0) std::swap(r.min.x, r.max.x);
    if (scale.y < 0) std::swap(r.min.y, r.max.y);
    return r;
}

namespace layout {

LayoutFrame childFrame(const SceneObject& object, const LayoutFrame& parent) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const UiRect local = rt ? rt->rectIn(parent.size) : UiRect{{0.0f, 0.0f}, parent.size};
    const Vec2 pivot = rt ? rt->pivot() : Vec2(0.5f, 0.5f);
    const Vec3 position = object.transform().localPosition();
    const Vec3 scale3 = object.transform().localScale();
    const Vec2 scale(scale3.x, scale3.y);

    const Vec2 size = local.size();
    const Vec2 pivotPoint = local.min + size * pivot + Vec2(position.x, position.y);
    LayoutFrame f;
    f.size = size;
    f.scale = parent.scale * scale;
    f.origin = parent.toCanvas(pivotPoint - size * pivot * scale);
    return f;
}

LayoutFrame frameOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;  // the object first, its root last
    for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);

    // The layout starts at the top-most canvas; nested canvases are laid out as plain rects.
    LayoutFrame frame;
    size_t next = chain.size();
    for (size_t i = chain.size(); i-- > 0;) {
        if (const Canvas* canvas = chain[i]->GetComponent<Canvas>()) {
            frame.size = canvas->size();
            next = i;
            break;
        }
    }
    for (size_t i = next; i-- > 0;) frame = childFrame(*chain[i], frame);
    return frame;
}

}  // namespace layout
}  // namespace tsim
