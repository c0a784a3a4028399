#include "platform/backends/gl/FontAtlas.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace tsim::gl {

struct FontAtlas::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {

// What the game's texts use: Latin-1 and a few marks of punctuation and symbols.
std::vector<uint32_t> bakedCodePoints() {
    std::vector<uint32_t> out;
    for (uint32_t c = 32; c < 127; ++c) out.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) out.push_back(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x20B9u, 0x2190u,
                       0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2713u, 0x2717u})
        out.push_back(c);
    return out;
}

}  // namespace

FontAtlas::FontAtlas(const std::string& path, AtlasImage& atlas) : font_(std::make_unique<Font>()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font file " + path);
    font_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(font_->data.data(), 0);
    if (font_->data.size() < 12 || offset < 0 || !stbtt_InitFont(&font_->info, font_->data.data(), offset))
        throw std::runtime_error("not a TrueType font: " + path);

    const float pixelScale = stbtt_ScaleForMappingEmToPixels(&font_->info, kBakeSize);
    emScale_ = pixelScale / kBakeSize;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * emScale_;
    descent_ = static_cast<float>(descent) * emScale_;
    lineGap_ = static_cast<float>(gap) * emScale_;

    const float toEm = 1.0f / kBakeSize;
    const float valuePerPixel = static_cast<float>(AtlasImage::kEdge) / static_cast<float>(kPadding);
    for (uint32_t cp : bakedCodePoints()) {
        const int index = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(cp));
        if (index == 0 && cp != ' ') continue;
        Glyph g;
        int advance = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&font_->info, index, &advance, &lsb);
        g.advance = static_cast<float>(advance) * emScale_;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetGlyphSDF(&font_->info, pixelScale, index, kPadding, AtlasImage::kEdge, valuePerPixel,
                                               &w, &h, &xoff, &yoff);
        if (sdf) {
            if (atlas.place(w, h, g.cell)) {
                atlas.write(g.cell, sdf, w);
                g.left = static_cast<float>(xoff) * toEm;
                g.top = static_cast<float>(-yoff) * toEm;
                g.width = static_cast<float>(w) * toEm;
                g.height = static_cast<float>(h) * toEm;
            } else {
                g.cell = AtlasCell{};
            }
            stbtt_FreeSDF(sdf, nullptr);
        }
        glyphs_[cp] = g;
    }
    if (!glyphs_.count('?')) throw std::runtime_error("the font " + path + " has no question mark");
}

FontAtlas::~FontAtlas() = default;

const Glyph& FontAtlas::glyph(uint32_t cp) const {
    auto it = glyphs_.find(cp);
    return it != glyphs_.end() ? it->second : glyphs_.at('?');
}

float FontAtlas::kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right))) *
           emScale_;
}

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace tsim::gl
