/*
 * Drives widgets by object name in two ways. press, setSlider and drag look up an active widget
 * and call its methods directly. The tap functions go through screenPointOf, which turns the
 * centre of the object's layout frame into pixels, and hand a press and then a release at that
 * point to the event system.
 */
#include "platform/ui/UiDriver.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayout.h"

namespace tsim::ui {

namespace {

template <class T>
T* findActive(std::string_view name) {
    for (SceneObject* o : Engine::current().objects()) {
        // Name alone does not end the search: an inactive namesake, or one without an enabled T,
        // is skipped and a later object can still match.
        if (o->name() != name || !o->activeInHierarchy()) continue;
        if (T* widget = o->GetComponent<T>(); widget && widget->isActiveAndEnabled()) return widget;
    }
    return nullptr;
}

}  // namespace

bool press(std::string_view buttonName) {
    Button* button = findActive<Button>(buttonName);
    return button && button->click();
}

bool setSlider(std::string_view sliderName, float value) {
    Slider* slider = findActive<Slider>(sliderName);
    if (!slider || !slider->usable()) return false;
    slider->setValue(value);
    return true;
}

bool drag(std::string_view dragAreaName, const Vec2& canvasUnits) {
    DragArea* area = findActive<DragArea>(dragAreaName);
    if (!area) return false;
    // With the centre at (100, 50) and a movement of (30, 0), the finger goes down at (100, 50),
    // then is held and lifted at (130, 50).
    const Vec2 at = layout::frameOf(area->gameObject()).canvasRect().center();
    area->pointerDown(PointerEvent{0, at, Vec2(0.0f, 0.0f)});
    area->pointerHeld(PointerEvent{0, at + canvasUnits, canvasUnits});
    area->pointerUp(PointerEvent{0, at + canvasUnits, canvasUnits}, true);
    return true;
}

std::optional<Vec2> screenPointOf(std::string_view objectName) {
    SceneObject* o = Engine::current().find(objectName);
    if (!o) return std::nullopt;
    return screenPointOf(*o);
}

std::optional<Vec2> screenPointOf(const SceneObject& object) {
    const Canvas* canvas = Canvas::of(object);
    if (!canvas) return std::nullopt;
    return canvas->canvasToScreen(layout::frameOf(object).canvasRect().center());
}

bool tap(std::string_view objectName, int pointerId) {
    SceneObject* o = Engine::current().find(objectName);
    return o && tap(*o, pointerId);
}

bool tap(const SceneObject& object, int pointerId) {
    const std::optional<Vec2> at = screenPointOf(object);
    if (!at) return false;
    EventSystem& events = EventSystem::current();
    events.pointerDown(pointerId, *at);
    events.pointerUp(pointerId, *at);
    return true;
}

}  // namespace tsim::ui
