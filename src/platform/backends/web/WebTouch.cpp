/*
 * Translates browser touches on the canvas into pointer events for the EventSystem. The listener
 * passes changed touches to onTouch(), which scales the position to canvas pixels and maps the
 * browser's identifier to a small pointer id. The fingers_ map holds that link from start to end
 * or cancel, together with the object under the finger at the start. addPressedObjects() reads the
 * same map, and tapLikeAFinger() enters at the very beginning of the path by dispatching synthetic
 * browser events.
 */
#include "platform/backends/web/WebTouch.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRaycaster.h"

// The window library listens to the canvas's touches itself; its listeners are removed so a
// finger reaches the game once, as itself.
EM_JS(void, tsim_web_drop_window_touch_listeners, (), {
    if (typeof GLFW === "undefined" || !Module["canvas"]) return;
    var canvas = Module["canvas"];
    canvas.removeEventListener("touchmove", GLFW.onMousemove, true);
    canvas.removeEventListener("touchstart", GLFW.onMouseButtonDown, true);
    canvas.removeEventListener("touchcancel", GLFW.onMouseButtonUp, true);
    canvas.removeEventListener("touchend", GLFW.onMouseButtonUp, true);
});

// Canvas pixels are converted to client coordinates: with a 1600-pixel canvas shown 800 CSS pixels
// wide at left 10, x = 400 becomes 10 + 400 × 800 / 1600 = 210. The identifier counts up from
// 1001, so successive taps have different ones.
EM_JS(void, tsim_web_tap, (double x, double y), {
    var canvas = Module["canvas"];
    var box = canvas.getBoundingClientRect();
    var clientX = box.left + x * box.width / canvas.width;
    var clientY = box.top + y * box.height / canvas.height;
    var finger = new Touch({identifier : 1000 + (Module["tsimTaps"] = (Module["tsimTaps"] || 0) + 1), target : canvas,
                            clientX : clientX, clientY : clientY});
    var send = function(type, touches) {
        // The finger stays in changedTouches even for touchend, where the other lists are empty;
        // that is how a lifted finger is reported.
        canvas.dispatchEvent(new TouchEvent(type, {touches : touches, targetTouches : touches, changedTouches : [finger],
                                                   bubbles : true, cancelable : true}));
    };
    send("touchstart", [finger]);
    send("touchend", []);
});

namespace tsim {

namespace {

constexpr const char* kCanvas = "#canvas";

EM_BOOL onTouchEvent(int type, const EmscriptenTouchEvent* e, void* user) {
    auto* self = static_cast<WebTouch*>(user);
    using Phase = WebTouch::Phase;
    const Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? Phase::Start
                        : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Phase::Move
                        : type == EMSCRIPTEN_EVENT_TOUCHEND  ? Phase::End
                                                             : Phase::Cancel;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that are resting unchanged on the screen. Without this
        // check, one finger's touchstart would restart the others.
        if (!t.isChanged) continue;
        self->onTouch(t.identifier, phase, Vec2(static_cast<float>(t.targetX), static_cast<float>(t.targetY)));
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling or zooming of the page
}

}  // namespace

WebTouch::WebTouch(Engine& engine) : engine_(engine) {
    // Done before our own listeners are added, so a touch is not handled by both sides.
    tsim_web_drop_window_touch_listeners();
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, onTouchEvent);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, onTouchEvent);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, onTouchEvent);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, onTouchEvent);
}

WebTouch::~WebTouch() {
    // The registrations hold a raw pointer to this object, so all four are cleared before it is
    // destroyed.
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
}

Vec2 WebTouch::toScreenPixels(const Vec2& css) const {
    // The canvas holds devicePixelRatio pixels per CSS pixel (or whatever the page gave it).
    int width = 0, height = 0;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // A canvas 2400 pixels wide shown at 800 CSS pixels gives 3, so x = 100 becomes 300. An
    // element without a size keeps scale 1 instead of dividing by zero.
    const float sx = cssWidth > 0 ? static_cast<float>(width / cssWidth) : 1.0f;
    const float sy = cssHeight > 0 ? static_cast<float>(height / cssHeight) : 1.0f;
    return Vec2(css.x * sx, css.y * sy);
}

int WebTouch::pointerFor(long identifier) {
    // The lowest free finger pointer: ids stay small however many touches a session has.
    std::set<int> taken;
    // With pointers 10 and 12 in use the next finger gets 11. An old entry under the same
    // identifier still counts as taken, so a repeated start receives a different pointer from the
    // one just cancelled.
    for (const auto& [id, finger] : fingers_) taken.insert(finger.pointer);
    int pointer = kFirstFingerPointer;
    while (taken.count(pointer)) ++pointer;
    // Replaces an old entry for this identifier; the pressed object stays null until onTouch()
    // fills it in.
    fingers_[identifier] = Finger{pointer, nullptr};
    return pointer;
}

void WebTouch::onTouch(long identifier, Phase phase, const Vec2& cssPixels) {
    EventSystem& events = EventSystem::of(engine_);
    const Vec2 at = toScreenPixels(cssPixels);
    auto it = fingers_.find(identifier);
    switch (phase) {
        case Phase::Start: {
            if (it != fingers_.end()) events.pointerCancel(it->second.pointer);  // a start we never saw end
            const int pointer = pointerFor(identifier);
            events.pointerDown(pointer, at);
            const UiHit hit = raycastUi(engine_, at);
            // Remembered for drawing the pressed state alone; the events go by pointer id. It
            // keeps the object from the start of the touch even if the finger slides away, and is
            // null when no handler was hit.
            fingers_[identifier].on = hit.handler ? &hit.handler->gameObject() : nullptr;
            break;
        }
        case Phase::Move:
            // Moves, ends and cancels of a finger whose start was not recorded are ignored.
            if (it != fingers_.end()) events.pointerMove(it->second.pointer, at);
            break;
        case Phase::End:
            if (it != fingers_.end()) {
                // The pointer id is read from the entry, so the event must go out before the
                // erase. Erasing frees the id for the next finger.
                events.pointerUp(it->second.pointer, at);
                fingers_.erase(it);
            }
            break;
        case Phase::Cancel:
            if (it != fingers_.end()) {
                // A cancel is passed on as such, not as a release, so the event system can tell
                // the two apart.
                events.pointerCancel(it->second.pointer);
                fingers_.erase(it);
            }
            break;
    }
}

void WebTouch::tapLikeAFinger(const Vec2& px) { tsim_web_tap(px.x, px.y); }

void WebTouch::addPressedObjects(std::vector<const SceneObject*>& out) const {
    // Appends without clearing the list. Two fingers on one control add it twice, and fingers on
    // no control are skipped.
    for (const auto& [id, finger] : fingers_)
        if (finger.on) out.push_back(finger.on.get());
}

}  // namespace tsim
