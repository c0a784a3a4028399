#include "autopilot/ScreenView.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim {

namespace {

bool isAncestorOrSelf(const SceneObject* a, const SceneObject* of) {
    for (const SceneObject* o = of; o; o = o->parent())
        if (o == a) return true;
    return false;
}

void visit(const SceneObject& o, const LayoutFrame& parent, Canvas& canvas, bool root, ScreenView& view,
           std::vector<const SceneObject*>& order) {
    if (!o.activeSelf()) return;
    order.push_back(&o);
    const LayoutFrame frame = root ? layout::frameOf(o) : layout::childFrame(o, parent);
    const UiRect r = frame.canvasRect();
    const Vec2 size = canvas.size();
    const bool onScreen = r.max.x > 0 && r.max.y > 0 && r.min.x < size.x && r.min.y < size.y && r.width() > 0 && r.height() > 0;
    if (onScreen) {
        if (const Text* t = o.GetComponent<Text>(); t && t->enabled() && !t->text.empty() &&
                                                   static_cast<float>(t->fontSize) * frame.scale.y * canvas.scaleFactor() >= ScreenView::kMinTextPixels)
            view.texts.push_back({&o, o.name(), t->text});
        if (const Selectable* s = o.GetComponent<Selectable>(); s && s->isActiveAndEnabled() && s->interactable)
            view.buttons.push_back({const_cast<SceneObject*>(&o), o.name()});
    }
    for (const SceneObject* c : o.children()) visit(*c, frame, canvas, false, view, order);
}

}  // namespace

ScreenView ScreenView::look(const Engine& engine) {
    ScreenView view;
    view.canvases_ = canvasesInDrawOrder(engine);
    for (Canvas* canvas : view.canvases_) visit(canvas->gameObject(), {}, *canvas, true, view, view.drawOrder_);
    return view;
}

bool ScreenView::uncovered(const SceneObject& o) const {
    const Canvas* canvas = Canvas::of(o);
    if (!canvas) return false;
    const UiHit hit = raycastUi(canvases_, canvas->canvasToScreen(layout::frameOf(o).canvasRect().center()));
    if (!hit) return true;
    const SceneObject& top = hit.graphic->gameObject();
    // What it sits on, or a part of itself, is no cover.
    if (isAncestorOrSelf(&top, &o) || isAncestorOrSelf(&o, &top)) return true;
    const auto at = [&](const SceneObject* x) { return std::find(drawOrder_.begin(), drawOrder_.end(), x) - drawOrder_.begin(); };
    return at(&top) < at(&o);
}

bool ScreenView::reachable(const SceneObject& button) const {
    const Canvas* canvas = Canvas::of(button);
    if (!canvas) return false;
    const UiHit hit = raycastUi(canvases_, canvas->canvasToScreen(layout::frameOf(button).canvasRect().center()));
    return hit && hit.handler && &hit.handler->gameObject() == &button;
}

std::vector<const SeenText*> ScreenView::visibleTexts() const {
    std::vector<const SeenText*> out;
    for (const SeenText& t : texts)
        if (uncovered(*t.object)) out.push_back(&t);
    return out;
}

std::string ScreenView::text(const std::string& name) const {
    for (const SeenText& t : texts)
        if (t.name == name && uncovered(*t.object)) return t.text;
    return "";
}

bool ScreenView::seesText(const std::string& name) const {
    for (const SeenText& t : texts)
        if (t.name == name && uncovered(*t.object)) return true;
    return false;
}

SceneObject* ScreenView::button(const std::string& name) const {
    for (const SeenButton& b : buttons)
        if (b.name == name && reachable(*b.object)) return b.object;
    return nullptr;
}

}  // namespace tsim
