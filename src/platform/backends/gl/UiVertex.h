#pragma once
// A vertex of the UI, in screen pixels (origin top-left, +Y down). One vertex format and one
// shader draw every widget, so a whole canvas is one draw call in painter's order:
//   kFlat     the colour as it is
//   kRounded  a rounded rectangle: uv is the offset from its centre, shape = (half width,
//             half height, corner radius), all in pixels
//   kAtlas    a distance field from the atlas (glyphs, icons) at uv
#include <cstdint>

namespace tsim::gl {

struct UiVertex {
    float x, y;
    float u, v;
    float halfWidth, halfHeight, radius, mode;
    uint8_t r, g, b, a;
};
static_assert(sizeof(UiVertex) == 36);

constexpr float kFlat = 0, kRounded = 1, kAtlas = 2;

}  // namespace tsim::gl
