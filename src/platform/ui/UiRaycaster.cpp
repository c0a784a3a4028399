#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiLayout.h"

namespace tsim {

namespace {

// Walks the tree in draw order, so the last graphic found under the point is the top-most.
void visit(const SceneObject& object, const LayoutFrame& frame, const Vec2& point, Canvas* canvas, UiHit& hit) {
    bool inside = false, tested = false;
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || !g->raycastTarget) continue;
        // The rectangle is worked out at most once per object, and not at all for objects without
        // an enabled raycast target.
        if (!tested) {
            inside = frame.canvasRect().contains(point);
            tested = true;
        }
        if (inside) hit = UiHit{g, nullptr, canvas};
    }
    // Children are visited even when the point misses this object, since their rectangles may
    // reach beyond it.
    for (const SceneObject* child : object.children())
        if (child->activeSelf()) visit(*child, layout::childFrame(*child, frame), point, canvas, hit);
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine) {
    // The root canvases change only with the world's structure, but several readers ask every
    // frame (the hit test, the dim under a modal): found again only when it has moved.
    struct Roots {
        unsigned long long engine = 0, version = 0;
        std::vector<Canvas*> canvases;
    };
    thread_local Roots roots;
    if (roots.engine != engine.serial() || roots.version != engine.structureVersion()) {
        roots.engine = engine.serial();
        roots.version = engine.structureVersion();
        roots.canvases.clear();
        for (SceneObject* o : engine.objects())
            if (Canvas* c = o->GetComponent<Canvas>(); c && Canvas::of(*o) == c) roots.canvases.push_back(c);
    }
    std::vector<Canvas*> out;
    for (Canvas* c : roots.canvases)
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

UiHit raycastUi(const Engine& engine, const Vec2& screenPixels) { return raycastUi(canvasesInDrawOrder(engine), screenPixels); }

UiHit raycastUi(const std::vector<Canvas*>& canvases, const Vec2& screenPixels) {
    UiHit hit;
    for (Canvas* canvas : canvases) {
        LayoutFrame root;
        root.size = canvas->size();
        const Vec2 point = canvas->screenToCanvas(screenPixels);
        // Below a canvas's lower edge lies a strip another canvas owns: none of this one's
        // widgets, drawn or overflowing, takes a touch there.
        if (point.y < 0 && canvas->bottomInset() > 0) continue;
        visit(canvas->gameObject(), root, point, canvas, hit);
    }
    if (hit) hit.handler = handlerFor(hit.graphic->gameObject());
    return hit;
}

PointerHandler* handlerFor(const SceneObject& object) {
    const Canvas* canvas = Canvas::of(object);
    // Starts at the object itself, so a handler beside the graphic wins over one on a parent.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->isActiveAndEnabled()) return h;
        if (canvas && o == &canvas->gameObject()) break;  // nothing above the canvas takes its touches
    }
    return nullptr;
}

}  // namespace tsim
