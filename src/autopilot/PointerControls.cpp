/*
 * Turns a widget's name into a screen point and clicks there; a true return means the click was
 * sent, not that the widget received it.
 */
#include "autopilot/PointerControls.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"

namespace tsim {

namespace {

// The active object of the name, when it carries a T the player can use.
template <class T>
T* usableWidget(const std::string& name) {
    SceneObject* o = Engine::current().find(name);
    T* w = o ? o->GetComponent<T>() : nullptr;
    return w && w->usable() ? w : nullptr;
}

}  // namespace

bool PointerControls::press(const std::string& button) {
    Button* b = usableWidget<Button>(button);
    if (!b) return false;
    const auto at = ui::screenPointOf(button);
    if (!at) return false;
    click(*at);
    return true;
}

bool PointerControls::throttle(const std::string& slider, float value) {
    Slider* s = usableWidget<Slider>(slider);
    // A null slider gives a null canvas, so the one test below covers both.
    const Canvas* canvas = s ? Canvas::of(s->gameObject()) : nullptr;
    if (!canvas) return false;
    click(canvas->canvasToScreen(s->canvasPointOf(value)));
    return true;
}

void PointerControls::click(const Vec2& at) {
    EventSystem& events = EventSystem::current();
    // Both events carry the same pointer id and point, so the release pairs with its press and no
    // drag lies between them.
    events.pointerDown(pointer_, at);
    events.pointerUp(pointer_, at);
}

}  // namespace tsim
