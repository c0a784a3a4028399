#pragma once
// The browser's touch events as the event system's pointers: each finger is its own pointer,
// so holds, drags and several fingers at once work as on a phone. The page's own mouse
// emulation of touches is turned off, and the window library's touch handling with it (it
// would turn a finger into a click at the last mouse position).
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {

class Engine;
class SceneObject;

class WebTouch {
public:
    explicit WebTouch(Engine& engine);
    ~WebTouch();
    WebTouch(const WebTouch&) = delete;
    WebTouch& operator=(const WebTouch&) = delete;

    // The controls fingers hold down now, to be drawn pressed.
    void addPressedObjects(std::vector<const SceneObject*>& out) const;

    // A finger's tap at a point of the canvas (screen pixels), sent as the browser's own
    // touch events to the canvas, so it takes the same way as a player's finger. For the bot.
    static void tapLikeAFinger(const Vec2& screenPixels);

    // The first pointer id fingers use; lower ids are the mouse and the bot's mouse.
    static constexpr int kFirstFingerPointer = 10;

    // Called from the page's touch listener: which finger, where on the canvas (CSS pixels),
    // what happened. Public for the C callback only.
    enum class Phase { Start, Move, End, Cancel };
    void onTouch(long identifier, Phase phase, const Vec2& cssPixels);

private:
    Vec2 toScreenPixels(const Vec2& cssPixels) const;
    int pointerFor(long identifier);

    Engine& engine_;
    struct Finger {
        int pointer;
        Ref<SceneObject> on;  // the control under the finger when it went down
    };
    std::map<long, Finger> fingers_;
};

}  // namespace tsim
