#pragma once
// The grain the ground shows up close, drawn by the game when the renderer starts: no picture
// files. Two channels of one square picture that tiles seamlessly: soil and grass (fine specks
// over soft blotches) and the stones of the ballast (pebbles with dark gaps between them).
// Each channel's mean sits near the middle, so the grain shades a surface's colour up and down
// without making it darker or lighter as a whole.
#include <cstdint>
#include <vector>

namespace tsim {

class GroundGrain {
public:
    static constexpr int kSide = 256;  // texels a side
    // Metres of the world one picture covers, for soil and for stones.
    static constexpr float kGroundMetres = 9;
    static constexpr float kGravelMetres = 2.5f;

    // Row after row, two bytes a texel: soil, stones.
    static std::vector<std::uint8_t> picture(int side = kSide);
};

}  // namespace tsim
