#include "platform/backends/glfw/KeyBindings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim::input {

namespace {

// The first active object of the names, in the order listed, that carries a T.
template <class T>
T* firstWidget(const Engine& engine, const std::vector<std::string>& names) {
    // Names are the outer loop, so an earlier name wins wherever its object stands in the engine's
    // list.
    for (const std::string& name : names)
        for (SceneObject* o : engine.objects())
            if (o->name() == name && o->activeInHierarchy())
                if (T* w = o->GetComponent<T>(); w && w->isActiveAndEnabled()) return w;
    return nullptr;
}

// Asks for no component, because a Hold target can be any object that takes a finger.
SceneObject* firstActive(const Engine& engine, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        for (SceneObject* o : engine.objects())
            if (o->name() == name && o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace

void KeyBindings::keyDown(int key) {
    // A key listed in several bindings queues an event for each of them.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (std::count(bindings_[i].keys.begin(), bindings_[i].keys.end(), key)) queue_.push_back({i, true});
}

void KeyBindings::keyUp(int key) {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (std::count(bindings_[i].keys.begin(), bindings_[i].keys.end(), key)) queue_.push_back({i, false});
}

void KeyBindings::releaseAll() {
    // Bindings that are not down get a release too; update() drops those.
    for (size_t i = 0; i < bindings_.size(); ++i) queue_.push_back({i, false});
}

void KeyBindings::press(size_t i, Engine& engine) {
    const KeyBinding& b = bindings_[i];
    Held& h = held_[i];
    h.down = true;
    h.slid = false;
    if (b.action == KeyAction::Press) {
        if (Button* button = firstWidget<Button>(engine, b.targets)) {
            if (ui::press(button->gameObject().name())) flashes_.push_back({&button->gameObject(), kClickFlash});
        }
    } else if (b.action == KeyAction::Hold) {
        SceneObject* target = firstActive(engine, b.targets);
        if (!target) return;
        const auto at = ui::screenPointOf(target->name());
        if (!at) return;
        EventSystem::of(engine).pointerDown(kFirstKeyPointer + static_cast<int>(i), *at);
        h.fingerDown = true;
        h.fingerAt = *at;
        h.fingerOn = target;
    }
}

void KeyBindings::release(size_t i, Engine& engine) {
    Held& h = held_[i];
    h.down = false;
    if (h.fingerDown) {
        // Lifts the finger where it was put down, even if the control has moved since.
        EventSystem::of(engine).pointerUp(kFirstKeyPointer + static_cast<int>(i), h.fingerAt);
        h.fingerDown = false;
        h.fingerOn = nullptr;
    }
}

void KeyBindings::update(Engine& engine, double dt) {
    // In the order they came: a tap shorter than a frame still presses, then releases.
    const std::vector<KeyEvent> events = std::move(queue_);
    queue_.clear();
    auto slide = [&](const KeyBinding& b, double seconds) {
        if (Slider* slider = firstWidget<Slider>(engine, b.targets); slider && slider->usable()) {
            const float range = slider->maxValue() - slider->minValue();
            ui::setSlider(slider->gameObject().name(), slider->value() + b.rate * range * static_cast<float>(seconds));
        }
    };
    for (const KeyEvent& e : events) {
        if (e.down && !held_[e.binding].down) press(e.binding, engine);
        if (!e.down && held_[e.binding].down) {
            // A tap quicker than a frame would not move the throttle at all: it moves a notch.
            if (bindings_[e.binding].action == KeyAction::Slide && !held_[e.binding].slid) slide(bindings_[e.binding], kTapSeconds);
            release(e.binding, engine);
        }
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Held& h = held_[i];
        const KeyBinding& b = bindings_[i];
        if (h.down && b.action == KeyAction::Slide && std::isfinite(dt) && dt > 0) {
            slide(b, dt);
            h.slid = true;
        }
    }
    for (Flash& f : flashes_) f.remaining -= dt;
    flashes_.erase(std::remove_if(flashes_.begin(), flashes_.end(), [](const Flash& f) { return f.remaining <= 0 || !f.object; }),
                   flashes_.end());
}

std::vector<const SceneObject*> KeyBindings::pressedObjects() const {
    std::vector<const SceneObject*> out;
    for (const Flash& f : flashes_)
        if (f.object) out.push_back(f.object.get());
    for (const Held& h : held_)
        if (h.fingerDown && h.fingerOn) out.push_back(h.fingerOn.get());
    // Quick repeated clicks or two bindings can name the same object; sorting by address puts
    // equal pointers side by side for unique().
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace tsim::input
