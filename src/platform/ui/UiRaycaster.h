#pragma once
// Finds what the pointer touches. Canvases are drawn by sorting order (equal orders in load
// order); inside a canvas parents are drawn before their children and earlier siblings before
// later ones. The touch goes to the graphic drawn last under the point, among graphics that
// are enabled, raycast targets and on active objects; the handler of that graphic is the first
// active, enabled button, slider or drag area on its object or above it.
#include <vector>

#include "platform/core/Math.h"

namespace tsim {

class Canvas;
class Engine;
class Graphic;
class PointerHandler;
class SceneObject;

struct UiHit {
    Graphic* graphic = nullptr;
    PointerHandler* handler = nullptr;  // null: the graphic only blocks what lies below it
    Canvas* canvas = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Active, enabled root canvases, bottom first.
std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine);

UiHit raycastUi(const Engine& engine, const Vec2& screenPixels);
// The same over canvases found before (canvasesInDrawOrder), for many looks at one frame.
UiHit raycastUi(const std::vector<Canvas*>& canvases, const Vec2& screenPixels);

PointerHandler* handlerFor(const SceneObject& object);

}  // namespace tsim
