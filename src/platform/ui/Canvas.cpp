#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace tsim {

TSIM_REGISTER(Canvas);

void Canvas::describe(TypeInfo& t) {
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.enumField("scaleMode", &Canvas::scaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
    t.enumField("screenMatchMode", &Canvas::screenMatchMode, {"Expand", "MatchWidthOrHeight"});
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("constantScaleFactor", &Canvas::constantScaleFactor);
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("fitsSafeArea", &Canvas::fitsSafeArea);
}

Vec2 Canvas::screenSize() const {
    const EventSystem* events = EventSystem::find(gameObject().engine());
    return events ? events->screenSize() : referenceResolution;
}

float Canvas::bottomInset() const {
    if (!fitsSafeArea) return 0.0f;
    const EventSystem* events = EventSystem::find(gameObject().engine());
    return events ? events->reservedBottom() : 0.0f;
}

Vec2 Canvas::areaSize() const { return screenSize() - Vec2(0.0f, bottomInset()); }

float Canvas::scaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        if (constantScaleFactor > 0) return constantScaleFactor;
        reportSceneError(*this, "constantScaleFactor", "must be above 0; using 1");
        return 1.0f;
    }
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) {
        reportSceneError(*this, "referenceResolution", "must be above 0 in both directions; using scale 1");
        return 1.0f;
    }
    const Vec2 screen = areaSize();
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(byWidth, byHeight);
    // Mixing in log space keeps the result symmetric: a screen twice as wide and half as tall
    // as the reference gets scale 1 at a match of 0.5.
    return std::exp2(math::lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
}

Vec2 Canvas::size() const { return areaSize() / scaleFactor(); }

// The canvas's lower edge sits on the top of the reserved strip.
Vec2 Canvas::screenToCanvas(const Vec2& px) const {
    const float s = scaleFactor();
    return Vec2(px.x / s, (areaSize().y - px.y) / s);
}

Vec2 Canvas::canvasToScreen(const Vec2& p) const {
    const float s = scaleFactor();
    return Vec2(p.x * s, areaSize().y - p.y * s);
}

Canvas* Canvas::of(const SceneObject& object) {
    Canvas* top = nullptr;
    // The walk goes on to the root after a match, so the outermost of nested canvases wins; null
    // when there is none.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) top = c;
    return top;
}

}  // namespace tsim
