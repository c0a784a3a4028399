#pragma once
// The icon sprites (arrows, horn, coin, star, pause, play, cross) drawn in code as distance
// fields into the atlas, so they stay sharp at any size.
#include <array>

#include "platform/backends/gl/AtlasImage.h"
#include "platform/backends/gl/SpriteShapes.h"

namespace tsim::gl {

class SpriteIcons {
public:
    static constexpr int kCellSize = 64;
    static constexpr int kPadding = 6;

    explicit SpriteIcons(AtlasImage& atlas);
    // The atlas cell of an icon shape (an empty cell for shapes that are not icons).
    const AtlasCell& cell(SpriteShape shape) const;

private:
    std::array<AtlasCell, kIconCount> cells_{};
    AtlasCell none_{};
};

}  // namespace tsim::gl
