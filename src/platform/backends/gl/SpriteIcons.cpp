/*
 * Copies the baked cells into the atlas once, in the constructor, and from then on only answers
 * lookups by shape. The constructor and the lookups share one index, the shape's distance from
 * ArrowLeft, and the lookups test isIcon before using it.
 */
#include "platform/backends/gl/SpriteIcons.h"

#include <algorithm>

#include "platform/backends/gl/SpriteBaked.h"

namespace tsim::gl {

namespace {

size_t indexOf(SpriteShape shape) { return static_cast<size_t>(static_cast<int>(shape) - static_cast<int>(SpriteShape::ArrowLeft)); }

}  // namespace

SpriteIcons::SpriteIcons(AtlasImage& atlas) {
    std::array<bool, kIconCount> missing{};
    for (int i = 0; i < kIconCount; ++i) icons_[static_cast<size_t>(i)].aspect = kBakedAspects[i];
    for (size_t c = 0; c < kBakedCellCount; ++c) {
        const BakedCell& baked = kBakedCells[c];
        const size_t i = indexOf(static_cast<SpriteShape>(baked.shape));
        std::vector<IconLayer>& layers = icons_[i].layers;
        // Cells come tallest first, not by layer: if layer 2 arrives before the others, three
        // slots are made and two wait to be filled.
        if (layers.size() <= static_cast<size_t>(baked.layer)) layers.resize(static_cast<size_t>(baked.layer) + 1);
        IconLayer& layer = layers[static_cast<size_t>(baked.layer)];
        if (!atlas.place(baked.width, baked.height, layer.cell)) {
            missing[i] = true;
            continue;
        }
        atlas.write(layer.cell, kBakedPixels + baked.offset, baked.width);
        layer.min = {baked.minX, baked.minY};
        layer.max = {baked.maxX, baked.maxY};
        layer.color = {baked.r, baked.g, baked.b, baked.a};
    }
    for (size_t i = 0; i < missing.size(); ++i) {
        Icon& icon = icons_[i];
        if (missing[i]) icon.layers.clear();
        // This must follow the copying, as one coloured layer is enough to make the whole picture
        // keep its own colours in tintFor.
        icon.coloured = std::any_of(icon.layers.begin(), icon.layers.end(), [](const IconLayer& l) { return l.color != Color{1, 1, 1, 1}; });
    }
}

const std::vector<IconLayer>& SpriteIcons::layers(SpriteShape shape) const {
    return isIcon(shape) ? icons_[indexOf(shape)].layers : none_.layers;
}

float SpriteIcons::aspect(SpriteShape shape) const { return isIcon(shape) ? icons_[indexOf(shape)].aspect : 1.0f; }

Color SpriteIcons::tintFor(SpriteShape shape, const Color& image) const {
    if (!isIcon(shape) || !icons_[indexOf(shape)].coloured) return image;
    const float shade = std::max({image.r, image.g, image.b});
    return {shade, shade, shade, image.a};
}

}  // namespace tsim::gl
