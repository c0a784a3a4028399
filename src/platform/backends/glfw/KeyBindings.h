#pragma once
// Keys that work the on-screen controls, so the game's code never hears of a keyboard: a key
// presses a button, holds a control down like a finger, or moves a slider, all found by
// object name. Each binding lists names to try in order; the first active one is used, so
// one table serves scenes that name a control differently.
//
//   Press  key down clicks the button at once (key repeat does not click again)
//   Hold   key down puts a finger on the control's centre, key up lifts it: a drag area
//          hears down and up, a button clicks on the release
//   Slide  while held, the slider moves by `rate` of its range per second (negative: down); a
//          tap too short to have moved it moves it by a notch, kTapSeconds' worth
//
// Key events are queued and applied by update(), called once per frame before the frame runs.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {
class Engine;
class SceneObject;
}  // namespace tsim

namespace tsim::input {

enum class KeyAction { Press, Hold, Slide };

struct KeyBinding {
    KeyAction action = KeyAction::Press;
    std::vector<int> keys;
    std::vector<std::string> targets;
    float rate = 0;  // Slide only
};

class KeyBindings {
public:
    // Pointer ids of the fingers that Hold keys put down; the mouse is pointer 0.
    static constexpr int kFirstKeyPointer = 100;
    // A tap of a Slide key, down and up before a frame ran, moves the slider this long's worth.
    static constexpr double kTapSeconds = 0.1;
    // How long a pressed button shows pressed after a key click, seconds.
    static constexpr double kClickFlash = 0.15;

    explicit KeyBindings(std::vector<KeyBinding> bindings) : bindings_(std::move(bindings)), held_(bindings_.size()) {}

    void keyDown(int key);
    void keyUp(int key);
    // Lets go of every key (the window lost focus, so no key-up will come).
    void releaseAll();

    // Applies the queued key events and moves held sliders by `dt` seconds.
    void update(Engine& engine, double dt);

    // The controls the keys hold or just clicked, to be drawn pressed.
    std::vector<const SceneObject*> pressedObjects() const;

private:
    struct Held {
        bool down = false;
        bool slid = false;          // Slide: the slider moved since the key went down
        bool fingerDown = false;    // Hold: a finger is on the control
        Vec2 fingerAt{0.0f, 0.0f};  // where, in screen pixels
        Ref<SceneObject> fingerOn;  // which control it went down on
    };
    void press(size_t index, Engine& engine);
    void release(size_t index, Engine& engine);

    std::vector<KeyBinding> bindings_;
    std::vector<Held> held_;
    struct KeyEvent {
        size_t binding;
        bool down;
    };
    std::vector<KeyEvent> queue_;
    struct Flash {
        Ref<SceneObject> object;
        double remaining;
    };
    std::vector<Flash> flashes_;
};

}  // namespace tsim::input
