#pragma once
// What each picture of SpriteShapes.h looks like: layers of one colour each, drawn in order,
// each a signed distance in the picture's own units (y from -1 at the bottom to 1 at the top,
// x from -aspect to aspect). One-colour pictures are one white layer, so they take the image's
// colour; coloured ones keep theirs.
#include <vector>

#include "platform/backends/gl/SpriteDistance.h"
#include "platform/backends/gl/SpriteShapes.h"
#include "platform/core/Math.h"

namespace tsim::gl {

struct PictureLayer {
    Color color;
    float (*distance)(sdf::P);
};

struct Picture {
    float aspect = 1;  // width over height
    // A dark rim round the whole picture, so a coloured picture stands out on any panel.
    bool outlined = false;
    std::vector<PictureLayer> layers;
};

// The picture of an icon shape; shapes that are no icons have no layers.
const Picture& picture(SpriteShape shape);

// The rim of an outlined picture: how far it reaches past the picture, and its colour.
constexpr float kPictureRim = 0.07f;
constexpr Color kPictureRimColor{0.08f, 0.07f, 0.1f, 0.9f};

}  // namespace tsim::gl
