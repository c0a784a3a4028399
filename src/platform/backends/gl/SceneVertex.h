#pragma once
// A vertex of the 3D scene as the GPU reads it: world position, face normal, colour.
// Flat shading means every vertex carries its triangle's normal; nothing is shared.
#include <cstdint>
#include <string>

namespace tsim::gl {

struct SceneVertex {
    float x, y, z;
    float nx, ny, nz;
    uint8_t r, g, b, a;
};
static_assert(sizeof(SceneVertex) == 28);

// A solid surface is never blended, so its alpha byte says instead which grain of the ground
// picture it shows (a material's texture): none, the soil and grass of the ground, or the
// finer stones of the ballast. See-through surfaces keep their alpha and show no grain.
enum GrainByte : uint8_t { kNoGrain = 255, kGroundGrain = 0, kGravelGrain = 128 };
GrainByte grainOf(const std::string& texture);

}  // namespace tsim::gl
