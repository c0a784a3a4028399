/*
 * Works buttons and sliders by sending key presses into the shared key bindings. A button press is
 * sent at once, while throttle() only records a goal, which beforeFrame() then approaches over
 * many frames by holding or releasing a key. For that, beforeFrame() has to run each frame before
 * the bindings are updated, as GameLoop::advance() does.
 */
#include "KeyboardControls.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace tsim {

// The bindings are only referred to and must outlive this object. The table is its own and must
// not change later, since held_ points into it.
KeyboardControls::KeyboardControls(input::KeyBindings& keys, std::vector<input::KeyBinding> table)
    : keys_(keys), table_(std::move(table)) {}

// A rateSign of 0 accepts any rate; 1 and -1 pick the key that raises or lowers the slider.
// Bindings without keys are skipped, so callers may take keys.front() of whatever is returned.
const input::KeyBinding* KeyboardControls::bindingFor(input::KeyAction action, const std::string& target, int rateSign) const {
    for (const input::KeyBinding& b : table_) {
        if (b.action != action || b.keys.empty()) continue;
        if (rateSign != 0 && (b.rate > 0 ? 1 : -1) != rateSign) continue;
        if (std::find(b.targets.begin(), b.targets.end(), target) != b.targets.end()) return &b;
    }
    return nullptr;
}

bool KeyboardControls::press(const std::string& button) {
    const input::KeyBinding* b = bindingFor(input::KeyAction::Press, button, 0);
    SceneObject* o = Engine::current().find(button);
    const Button* widget = o ? o->GetComponent<Button>() : nullptr;
    if (!b || !widget || !widget->usable()) return false;
    keys_.keyDown(b->keys.front());
    keys_.keyUp(b->keys.front());
    return true;
}

bool KeyboardControls::throttle(const std::string& slider, float value) {
    if (!bindingFor(input::KeyAction::Slide, slider, 1) || !bindingFor(input::KeyAction::Slide, slider, -1)) return false;
    SceneObject* o = Engine::current().find(slider);
    if (!o || !o->GetComponent<Slider>()) return false;
    slider_ = slider;
    goal_ = value;
    moving_ = true;
    return true;
}

double KeyboardControls::throttleSeconds(const std::string& slider, float from, float to) const {
    const input::KeyBinding* key = bindingFor(input::KeyAction::Slide, slider, to > from ? 1 : -1);
    SceneObject* o = Engine::current().find(slider);
    const Slider* s = o ? o->GetComponent<Slider>() : nullptr;
    const float perSecond = key && s ? std::abs(key->rate) * (s->maxValue() - s->minValue()) : 0;
    return perSecond > 0 ? std::abs(to - from) / perSecond : 0;
}

// Keys are sent only on a change, so calling this every frame with the same binding presses once.
// A different binding releases the old key first.
void KeyboardControls::hold(const input::KeyBinding* binding, bool down) {
    if (held_ && (!down || held_ != binding)) keys_.keyUp(held_->keys.front());
    if (down && held_ != binding) keys_.keyDown(binding->keys.front());
    held_ = down ? binding : nullptr;
}

void KeyboardControls::beforeFrame(double dt) {
    if (!moving_) return;
    SceneObject* o = Engine::current().find(slider_);
    const Slider* s = o ? o->GetComponent<Slider>() : nullptr;
    // The goal is kept, so the movement resumes once the slider is usable again.
    if (!s || !s->usable()) {
        hold(nullptr, false);
        return;
    }
    // Hold the key while a frame's movement brings the slider nearer the goal; let go once it
    // would overshoot by more than it falls short.
    const float gap = std::clamp(goal_, s->minValue(), s->maxValue()) - s->value();
    const input::KeyBinding* key = bindingFor(input::KeyAction::Slide, slider_, gap > 0 ? 1 : -1);
    const float step = key ? std::abs(key->rate) * (s->maxValue() - s->minValue()) * static_cast<float>(dt) : 0;
    // On a range of 1 at rate 0.5, a frame of 1/60 s moves about 0.0083, so the key is let go once
    // the gap is about 0.0042 or less.
    if (key && std::abs(gap) > step / 2) {
        hold(key, true);
    } else {
        hold(nullptr, false);
        moving_ = false;
    }
}

}  // namespace tsim
