#pragma once
// Places the glyphs of a label in its rectangle: lines break at "\n" and, where a line would
// run past the rectangle's width, before the word that does not fit (a word wider than the
// whole rectangle stays whole and runs over). The block of lines is aligned as the label asks;
// text that does not fit in height runs over too, as losing a line would hide information.
// Everything is in canvas units, +Y up.
#include <vector>

#include "platform/backends/gl/FontAtlas.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace tsim::gl {

struct GlyphQuad {
    Vec2 min, max;  // on the canvas
    float u0, v0, u1, v1;  // v0 at the top edge (max.y)
    Color color;
};

struct TextBlock {
    std::vector<GlyphQuad> quads;
    std::vector<float> lineWidths;  // one per line, trailing spaces left out
    float lineHeight = 0;
};

TextBlock layoutText(const FontAtlas& font, const std::vector<TextRun>& runs, float fontSize, TextAnchor alignment,
                     const UiRect& rect);

}  // namespace tsim::gl
