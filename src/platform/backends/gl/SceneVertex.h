#pragma once
// A vertex of the 3D scene as the GPU reads it: world position, face normal, colour.
// Flat shading means every vertex carries its triangle's normal; nothing is shared.
#include <cstdint>

namespace tsim::gl {

struct SceneVertex {
    float x, y, z;
    float nx, ny, nz;
    uint8_t r, g, b, a;
};
static_assert(sizeof(SceneVertex) == 28);

}  // namespace tsim::gl
