#pragma once
// Turns the pictures of SpritePictures.h into distance-field pixels. It runs at build time
// (apps/train-game/SpriteBakeTool.cpp writes the result as a source file, SpriteBaked.h),
// so the game only copies finished cells into its atlas when it starts.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "platform/backends/gl/SpriteShapes.h"
#include "platform/core/Math.h"

namespace tsim::gl {

struct SpriteBake {
    static constexpr int kPixelsPerUnit = 36;  // a square picture is 2 units across
    static constexpr int kPadding = 6;         // pixels of distance either side of an edge
};

// One layer of a picture: its pixels cut to the part that holds ink or its fringe, and where
// that part lies in the picture's box (0..1 from its lower-left corner).
struct BakedLayer {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // rows downward, as glyph rows run
    Vec2 min{0, 0}, max{1, 1};
    Color color{1, 1, 1, 1};
};

struct BakedPicture {
    float aspect = 1;
    std::vector<BakedLayer> layers;  // bottom first; an outlined picture's rim is the first
};

BakedPicture bakePicture(SpriteShape shape);

// Every picture as a C++ source file that defines the tables SpriteBaked.h declares.
void writeBakedSource(std::ostream& out);

}  // namespace tsim::gl
