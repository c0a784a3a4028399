#pragma once
// The game's name drawn by the game: capitals of the block grid (BlockLetters), each block
// with a dark rim and a deep shadow stepping down to the right, so the letters stand out of
// the screen, their face shading from `faceTop` at the top rows to `face` at the foot. The
// letters fill the object's rectangle (its authored size) as far as their shape allows,
// centred in it. They are made once, as child images, when the title starts.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class BlockTitle : public Behaviour {
    TSIM_TYPE(BlockTitle, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::string text;
    Color face{1.0f, 0.72f, 0.16f, 1};
    Color faceTop{1.0f, 0.93f, 0.55f, 1};
    Color rim{0.09f, 0.11f, 0.2f, 1};
    Color depth{0.52f, 0.2f, 0.06f, 1};

    // In cells of the letters' grid.
    static constexpr float kRim = 0.22f;
    static constexpr float kDepth = 0.5f;
    static constexpr int kDepthSteps = 4;
    static constexpr float kSeam = 0.06f;

    void Start() override;

    // The letters' rectangles: where a block lies (x0, y0, x1, y1, from the centre of a box
    // `width` by `height`, y up) when the whole title with rim and shadow is fitted into it.
    struct Placed {
        float x0, y0, x1, y1;
    };
    static std::vector<Placed> faces(const std::string& text, float width, float height);
    static float cellFor(const std::string& text, float width, float height);
};

}  // namespace tsim
