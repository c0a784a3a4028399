#pragma once
// The pictures' pixels, made at build time by SpriteBake (the generated SpriteBaked.cpp).
#include <cstddef>

namespace tsim::gl {

struct BakedCell {
    int shape;  // a SpriteShape
    int layer;  // its place in the picture, bottom first
    int width, height;
    float minX, minY, maxX, maxY;  // in the picture's box, 0..1 from its lower-left corner
    float r, g, b, a;
    size_t offset;  // of its first pixel in kBakedPixels
};

extern const BakedCell kBakedCells[];
extern const size_t kBakedCellCount;
extern const unsigned char kBakedPixels[];
// Width over height of each picture's box, from the first icon shape on.
extern const float kBakedAspects[];

}  // namespace tsim::gl
