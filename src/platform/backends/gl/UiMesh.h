#pragma once
// Turns the canvases of an engine into UI vertices, in the order the event system hits them
// (canvases by sorting order; parents before children; earlier siblings first), so what is
// drawn on top is what takes the touch.
//
// How widgets look: images by their sprite's shape (SpriteShapes.h) tinted by their colour,
// filled images cut to their fill, raw images as their colour (or as the picture their texture
// names, so "Train_2" shows that train), texts from the font atlas with
// their colour runs. A control tints the graphic on its own object: darker while held down, and
// a button dim and half see-through while not interactable. A slider that has no graphic of its own and no
// fill or handle draws a plain track, fill and round handle. The device's toast goes on top.
#include <string>
#include <vector>

#include "platform/backends/gl/UiVertex.h"
#include "platform/core/Math.h"

namespace tsim {
class Canvas;
class Engine;
class SceneObject;
}  // namespace tsim

namespace tsim::gl {

class FontAtlas;
class SpriteIcons;

struct UiLook {
    static constexpr float kPressedShade = 0.78f;
    static constexpr float kDisabledShade = 0.78f;
    static constexpr float kDisabledAlpha = 0.5f;
    static constexpr float kCornerRadius = 18;  // canvas units, for rounded sprites
};

class UiMesh {
public:
    // The font may be null (it could not be read): texts are then left out.
    UiMesh(const FontAtlas* font, const SpriteIcons& icons) : font_(font), icons_(icons) {}

    // `pressed`: the objects of the buttons a finger or key holds down now.
    void build(const Engine& engine, const std::vector<const SceneObject*>& pressed, std::vector<UiVertex>& out) const;
    // The same for canvases already found, in draw order.
    void build(const std::vector<Canvas*>& canvases, const std::vector<const SceneObject*>& pressed,
               std::vector<UiVertex>& out) const;
    // The device's toast, on top of everything near the bottom of a screen of this size in pixels.
    void addToast(const std::string& message, const Vec2& screen, std::vector<UiVertex>& out) const;

private:
    const FontAtlas* font_;
    const SpriteIcons& icons_;
};

}  // namespace tsim::gl
