#pragma once
// The pictures of SpriteShapes.h in the atlas: each layer of a picture (SpritePictures.h) is a
// distance field cut to the part it covers, so pictures stay sharp at any size and empty
// corners take no room. The fields are made at build time (SpriteBake.h); starting only
// copies them into the atlas.
#include <array>
#include <vector>

#include "platform/backends/gl/AtlasImage.h"
#include "platform/backends/gl/SpriteShapes.h"
#include "platform/core/Math.h"

namespace tsim::gl {

struct IconLayer {
    AtlasCell cell;
    // Where the cell lies in the picture's box: 0..1 from its lower-left corner.
    Vec2 min{0, 0}, max{1, 1};
    Color color{1, 1, 1, 1};
};

class SpriteIcons {
public:
    explicit SpriteIcons(AtlasImage& atlas);

    // The layers of an icon shape, bottom first; none for shapes that are no icons, and none
    // for a picture the atlas had no room for (it is left out whole, never drawn in part).
    const std::vector<IconLayer>& layers(SpriteShape shape) const;
    // Width over height of the picture's box.
    float aspect(SpriteShape shape) const;
    // What the layers' colours are multiplied by for an image of this colour. A one-colour
    // picture takes the colour; a picture in colour keeps its own and is only darkened by the
    // colour's brightest channel and made see-through by its alpha, so a gold or a white image
    // shows a gold coin as drawn and a grey one dims it.
    Color tintFor(SpriteShape shape, const Color& image) const;

private:
    struct Icon {
        std::vector<IconLayer> layers;
        float aspect = 1;
        bool coloured = false;  // some layer is not white
    };
    std::array<Icon, kIconCount> icons_{};
    Icon none_{};
};

}  // namespace tsim::gl
