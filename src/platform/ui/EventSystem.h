#pragma once
// The one event system of an engine. The window (or a test, or the bot) queues pointer and
// back-key events at any time; they are delivered together at the input step of the next
// frame, before any Update, so behaviours see this frame's clicks and back press at once.
//
// Each pointer id (the mouse, or one finger) is followed on its own: its press goes to the
// handler under it, its movement and release go to that same handler. A button clicks only
// when the release is over the button that took the press.
//
// It lives on a persistent object named "EventSystem", made by of() on first use.
#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {

class Engine;
class PointerHandler;

class EventSystem : public Component {
    TSIM_TYPE(EventSystem, Component)
public:
    static void describe(TypeInfo&) {}
    ~EventSystem() override;

    // The engine's event system, made when it has none.
    static EventSystem& of(Engine& engine);
    static EventSystem& current();
    // Without making one.
    static EventSystem* find(const Engine& engine);

    // The screen in pixels. A size that is not above zero is refused with an error.
    void setScreenSize(const Vec2& pixels);
    Vec2 screenSize() const { return screenSize_; }
    // A strip along the bottom of the screen, in pixels, that one canvas owns (the ad banner's);
    // every canvas that keeps to the safe area lays out above it. Clamped to the screen.
    void setReservedBottom(float pixels);
    float reservedBottom() const;

    // Pointer positions are screen pixels, origin at the top-left, +Y down.
    void pointerDown(int pointerId, const Vec2& pixels);
    void pointerMove(int pointerId, const Vec2& pixels);
    void pointerUp(int pointerId, const Vec2& pixels);
    // The platform took the touch away (a system gesture): its handler gets no release.
    void pointerCancel(int pointerId);
    void backKeyDown();
    void backKeyUp();

    // The back key went down during this frame's input step.
    bool backPressedThisFrame() const { return backPressedThisFrame_; }
    bool backHeld() const { return backHeld_; }
    // Pointers pressed and not yet released, as of the last input step.
    int pointersHeld() const { return static_cast<int>(pressed_.size()); }

    // The input step: delivers every queued event in order (called by the engine's frame).
    void deliver();

private:
    struct Queued {
        enum Kind { Down, Move, Up, Cancel, BackDown, BackUp } kind;
        int pointerId = 0;
        Vec2 pixels{0.0f, 0.0f};
    };
    struct Press {
        Ref<PointerHandler> handler;  // null: the press landed on nothing that reacts
        Vec2 lastPixels{0.0f, 0.0f};
        Vec2 frameMove{0.0f, 0.0f};  // canvas units moved since this frame's input step began
    };

    void attach(Engine& engine);
    void press(int id, const Vec2& px);
    void move(int id, const Vec2& px);
    void release(int id, const Vec2& px);
    // The handler of a press if it can still take events; otherwise the press is forgotten.
    PointerHandler* liveHandler(int id);

    Engine* engine_ = nullptr;
    int hookId_ = 0;
    Vec2 screenSize_{1920.0f, 1080.0f};
    float reservedBottom_ = 0.0f;
    std::vector<Queued> queue_;
    std::map<int, Press> pressed_;
    bool backPressedThisFrame_ = false;
    bool backHeld_ = false;
};

}  // namespace tsim
