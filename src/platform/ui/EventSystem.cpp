#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim {

TSIM_REGISTER(EventSystem);

namespace {

// One per engine; tests may keep more than one engine alive on a thread.
thread_local std::vector<Ref<EventSystem>> g_systems;

// Screen pixels (+Y down) to canvas units (+Y up).
Vec2 canvasMove(const Canvas& canvas, const Vec2& pixels) {
    // With a scale of 2, a move of 10 pixels right and 6 down becomes (5, -3) canvas units.
    const float s = canvas.scaleFactor();
    return Vec2(pixels.x / s, -pixels.y / s);
}

}  // namespace

EventSystem::~EventSystem() {
    // The hook's lambda captures this, so it must not outlive the object. A hookId_ of 0 means
    // attach has not run.
    if (engine_ && hookId_) engine_->removeHook(hookId_);
}

EventSystem* EventSystem::find(const Engine& engine) {
    // An entry whose system was destroyed reads as empty and is passed over; of() clears such
    // entries before it adds a new one.
    for (const Ref<EventSystem>& r : g_systems)
        if (r && r->engine_ == &engine) return r.get();
    return nullptr;
}

EventSystem& EventSystem::of(Engine& engine) {
    if (EventSystem* existing = find(engine)) return *existing;
    std::erase_if(g_systems, [](const Ref<EventSystem>& r) { return !r; });
    SceneObject* holder = engine.createObject("EventSystem");
    engine.dontDestroyOnLoad(holder);
    auto* made = holder->AddComponent<EventSystem>();
    // Until attach sets engine_, find() cannot match this system to its engine.
    made->attach(engine);
    g_systems.emplace_back(made);
    return *made;
}

EventSystem& EventSystem::current() { return of(Engine::current()); }

void EventSystem::attach(Engine& engine) {
    engine_ = &engine;
    hookId_ = engine.addHook(FramePhase::Input, [this] { deliver(); });
}

void EventSystem::setScreenSize(const Vec2& pixels) {
    // Written as a negated test so that a NaN side is refused too, since comparing NaN gives
    // false.
    if (!(pixels.x > 0 && pixels.y > 0)) {
        log::error("screen size " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                   " refused: both sides must be above 0");
        return;
    }
    screenSize_ = pixels;
}

void EventSystem::setReservedBottom(float pixels) { reservedBottom_ = std::isfinite(pixels) ? std::max(0.0f, pixels) : 0.0f; }

// Never the whole screen: a canvas keeps at least half of it, whatever a strip asks.
float EventSystem::reservedBottom() const { return std::min(reservedBottom_, screenSize_.y * 0.5f); }

void EventSystem::pointerDown(int id, const Vec2& px) { queue_.push_back({Queued::Down, id, px}); }
void EventSystem::pointerMove(int id, const Vec2& px) { queue_.push_back({Queued::Move, id, px}); }
void EventSystem::pointerUp(int id, const Vec2& px) { queue_.push_back({Queued::Up, id, px}); }
void EventSystem::pointerCancel(int id) { queue_.push_back({Queued::Cancel, id, {}}); }
void EventSystem::backKeyDown() { queue_.push_back({Queued::BackDown, 0, {}}); }
void EventSystem::backKeyUp() { queue_.push_back({Queued::BackUp, 0, {}}); }

void EventSystem::deliver() {
    backPressedThisFrame_ = false;
    // Cleared before the events run, so frameMove adds up only this step's moves.
    for (auto& [id, p] : pressed_) p.frameMove = Vec2(0.0f, 0.0f);

    // Events queued by the handlers themselves wait for the next frame.
    std::vector<Queued> events;
    // Swapping also keeps the loop below valid, because a handler that queues an event grows
    // queue_ and not the vector being walked.
    events.swap(queue_);
    for (const Queued& e : events) {
        switch (e.kind) {
            case Queued::Down: press(e.pointerId, e.pixels); break;
            case Queued::Move: move(e.pointerId, e.pixels); break;
            case Queued::Up: release(e.pointerId, e.pixels); break;
            case Queued::Cancel: pressed_.erase(e.pointerId); break;
            case Queued::BackDown:
                if (!backHeld_) backPressedThisFrame_ = true;  // key repeat is not another press
                backHeld_ = true;
                break;
            case Queued::BackUp: backHeld_ = false; break;
        }
    }

    // The ids are copied first and each handler is looked up again on its turn, since one
    // handler's pointerHeld may switch off another that is also held.
    std::vector<int> held;
    for (const auto& [id, p] : pressed_) held.push_back(id);
    for (int id : held) {
        PointerHandler* h = liveHandler(id);
        if (!h) continue;
        const Press& p = pressed_.at(id);
        const Canvas& canvas = *Canvas::of(h->gameObject());
        h->pointerHeld(PointerEvent{id, canvas.screenToCanvas(p.lastPixels), p.frameMove});
    }
}

PointerHandler* EventSystem::liveHandler(int id) {
    auto it = pressed_.find(id);
    if (it == pressed_.end()) return nullptr;
    PointerHandler* h = it->second.handler.get();
    // A handler switched off or taken off its canvas mid-gesture hears nothing more of it.
    if (h && (!h->isActiveAndEnabled() || !Canvas::of(h->gameObject()))) {
        // Only the reference is dropped. The press stays in pressed_, so pointersHeld still counts
        // it, and switching the handler on again does not resume the gesture.
        it->second.handler = nullptr;
        h = nullptr;
    }
    return h;
}

void EventSystem::press(int id, const Vec2& px) {
    pressed_.erase(id);  // a press never released is forgotten, without a click
    const UiHit hit = raycastUi(*engine_, px);
    // Stored even when nothing was hit, so the pointer counts as held and its later moves reach no
    // handler. Storing comes before the call, so the press is already on record inside
    // pointerDown.
    pressed_[id] = Press{Ref<PointerHandler>(hit.handler), px, Vec2(0.0f, 0.0f)};
    if (hit.handler) hit.handler->pointerDown(PointerEvent{id, hit.canvas->screenToCanvas(px), Vec2(0.0f, 0.0f)});
}

void EventSystem::move(int id, const Vec2& px) {
    auto it = pressed_.find(id);
    // A move to the same pixel ends here, so pointerMove gets no call for it.
    if (it == pressed_.end() || it->second.lastPixels == px) return;
    const Vec2 movedPixels = px - it->second.lastPixels;
    it->second.lastPixels = px;
    PointerHandler* h = liveHandler(id);
    if (!h) return;
    const Canvas& canvas = *Canvas::of(h->gameObject());
    const Vec2 moved = canvasMove(canvas, movedPixels);
    // Two moves of 3 and 4 units in one frame reach pointerMove separately, but pointerHeld once
    // as 7.
    it->second.frameMove += moved;
    h->pointerMove(PointerEvent{id, canvas.screenToCanvas(px), moved});
}

void EventSystem::release(int id, const Vec2& px) {
    // The last stretch up to the release point is delivered as a move first. The handler is looked
    // up afterwards because its pointerMove may have switched it off.
    move(id, px);
    PointerHandler* h = liveHandler(id);
    auto it = pressed_.find(id);
    if (it == pressed_.end()) return;
    // Copied and erased before the callbacks, so pointersHeld no longer counts this pointer when
    // pointerUp runs.
    const Press p = it->second;
    pressed_.erase(it);
    if (!h) return;
    const bool over = raycastUi(*engine_, px).handler == h;
    const PointerEvent e{id, Canvas::of(h->gameObject())->screenToCanvas(px), p.frameMove};
    // The press has left pressed_, so the held loop in deliver will not report this frame's
    // movement; it is reported here.
    if (p.frameMove != Vec2(0.0f, 0.0f)) h->pointerHeld(e);
    h->pointerUp(e, over);
}

}  // namespace tsim
