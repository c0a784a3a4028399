/*
 * Loads a TrueType font and fills an atlas with a signed distance field for each glyph, with
 * measures in em so that text can be drawn at any size. Baking the fields from outlines is
 * replaced by reading a baked file next to the font when one matches it; writeBaked makes such a
 * file. Both ways give the same list of BakedGlyph, which the constructor places in the atlas and
 * turns into Glyph entries. Afterwards glyph and kerning serve text layout, with decodeUtf8
 * supplying the code points.
 */
#include "platform/backends/gl/FontAtlas.h"

#include <algorithm>
#include <cstring>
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

// The stb info keeps a pointer into data instead of a copy, so the bytes must live as long as info
// and must not be reallocated. Holding both in one heap object ensures that.
struct FontAtlas::Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

namespace {

// What the game's texts use: Latin-1 and a few marks of punctuation and symbols.
std::vector<uint32_t> bakedCodePoints() {
    std::vector<uint32_t> out;
    for (uint32_t c = 32; c < 127; ++c) out.push_back(c);
    // The gap from 127 to 159 leaves out control characters, which have nothing to draw.
    for (uint32_t c = 160; c < 256; ++c) out.push_back(c);
    for (uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x20B9u, 0x2190u,
                       0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2713u, 0x2717u})
        out.push_back(c);
    return out;
}

}  // namespace

namespace {

// One glyph's distance field as baked, before it has a place in an atlas.
struct BakedGlyph {
    uint32_t codePoint = 0;
    float advance = 0;
    // Sizes and offsets are in pixels at the bake size; the offsets lead from the glyph's origin
    // to the top left of the field, with Y growing downward.
    int32_t xoff = 0, yoff = 0, width = 0, height = 0;
    std::vector<uint8_t> field;  // width × height, rows from the top
};

// The baked file: a header, then each glyph with its field. Little-endian, as the machines the
// game runs on are.
constexpr char kMagic[8] = {'T', 'S', 'I', 'M', 'S', 'D', 'F', '1'};
// Written and read as raw memory, so the order and types of the members are the file format. The
// members fill 32 bytes without gaps; a change here needs a new magic, or old files would be
// misread.
struct BakedHeader {
    char magic[8];
    uint64_t fontBytes;  // the size of the font file it was made from
    uint32_t fontHash;   // and a hash of its bytes
    float bakeSize;
    int32_t padding;
    uint32_t glyphCount;
};
struct BakedGlyphHeader {
    uint32_t codePoint;
    float advance;
    int32_t xoff, yoff, width, height;
};

// Unsigned arithmetic wraps at 32 bits, which the hash relies on. It tells apart fonts of the same
// length.
uint32_t hashOf(const std::vector<unsigned char>& bytes) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char b : bytes) h = (h ^ b) * 16777619u;
    return h;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the font file " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The glyphs of a baked file made from a font of these bytes; empty when the file is missing,
// short, from another font or from other bake settings.
std::vector<BakedGlyph> readBaked(const std::string& path, const std::vector<unsigned char>& font) {
    // Opened at the end so that tellg gives the file size, then rewound before reading.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // What the file holds bounds what it may ask for: a spoilt count cannot claim more memory.
    const auto fileBytes = static_cast<unsigned long long>(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0);
    // Running total of the bytes that the headers read so far say the file must hold; it is
    // compared with the real size before memory is taken for them.
    unsigned long long claimed = sizeof(BakedHeader);
    BakedHeader h{};
    // Of the bake settings, only size and padding are compared. After a change to the list of code
    // points or to the edge value, an existing file would still be accepted, so it has to be
    // written again.
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.fontBytes != font.size() || h.fontHash != hashOf(font) || h.bakeSize != FontAtlas::kBakeSize ||
        h.padding != FontAtlas::kPadding || h.glyphCount > 0x10000)
        return {};
    // A first bound before the vector is allocated: 200 glyphs need at least 32 + 200 * 24 = 4832
    // bytes, even with empty fields.
    if (claimed + static_cast<unsigned long long>(h.glyphCount) * sizeof(BakedGlyphHeader) > fileBytes) return {};
    std::vector<BakedGlyph> glyphs(h.glyphCount);
    for (BakedGlyph& g : glyphs) {
        BakedGlyphHeader gh{};
        if (!in.read(reinterpret_cast<char*>(&gh), sizeof gh) || gh.width < 0 || gh.height < 0 || gh.width > 4096 ||
            gh.height > 4096)
            return {};
        // Each glyph's field is added before its resize. The limit of 4096 per side keeps the
        // product small, and the total catches a size that the file cannot back.
        claimed += sizeof gh + static_cast<unsigned long long>(gh.width) * static_cast<unsigned long long>(gh.height);
        if (claimed > fileBytes) return {};
        g = {gh.codePoint, gh.advance, gh.xoff, gh.yoff, gh.width, gh.height, {}};
        g.field.resize(static_cast<size_t>(gh.width) * static_cast<size_t>(gh.height));
        // Empty fields are normal, as for a space. A short read throws away the glyphs already
        // read, so the result is complete or empty.
        if (!g.field.empty() && !in.read(reinterpret_cast<char*>(g.field.data()), static_cast<std::streamsize>(g.field.size())))
            return {};
    }
    return glyphs;
}

// Checks for 12 bytes first, the length of the header that stb reads to find the font. In a
// collection the first font is taken. The data must outlive info.
void openFont(const std::vector<unsigned char>& data, stbtt_fontinfo& info, const std::string& path) {
    const int offset = data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) throw std::runtime_error("not a TrueType font: " + path);
}

// Every glyph of the code points the game uses, as distance fields at the bake size.
std::vector<BakedGlyph> bakeGlyphs(const stbtt_fontinfo& info) {
    const float pixelScale = stbtt_ScaleForMappingEmToPixels(&info, FontAtlas::kBakeSize);
    // Turns font units into em. In a font with 2048 units per em, an advance of 1024 becomes 0.5.
    const float emScale = pixelScale / FontAtlas::kBakeSize;
    // Chosen so that the field falls from the edge value to 0 exactly at the padding's width
    // outside the outline; a padding of 8, for example, would give 16 per pixel.
    const float valuePerPixel = static_cast<float>(AtlasImage::kEdge) / static_cast<float>(FontAtlas::kPadding);
    std::vector<BakedGlyph> out;
    for (uint32_t cp : bakedCodePoints()) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        // Index 0 is the font's missing-glyph picture, so such code points are left out. The space
        // is kept regardless, since its advance is needed.
        if (index == 0 && cp != ' ') continue;
        BakedGlyph g;
        g.codePoint = cp;
        int advance = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &lsb);
        g.advance = static_cast<float>(advance) * emScale;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // A glyph without an outline yields null here; it keeps its advance and an empty field.
        if (unsigned char* sdf = stbtt_GetGlyphSDF(&info, pixelScale, index, FontAtlas::kPadding, AtlasImage::kEdge,
                                                   valuePerPixel, &w, &h, &xoff, &yoff)) {
            g.xoff = xoff;
            g.yoff = yoff;
            g.width = w;
            g.height = h;
            g.field.assign(sdf, sdf + static_cast<size_t>(w) * static_cast<size_t>(h));
            stbtt_FreeSDF(sdf, nullptr);
        }
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace

// The dot counts only after the last slash: "fonts/a.ttf" gives "fonts/a.sdf", while "fonts.d/a"
// has no extension and gives "fonts.d/a.sdf".
std::string FontAtlas::bakedPathFor(const std::string& fontPath) {
    const size_t dot = fontPath.find_last_of('.');
    const size_t slash = fontPath.find_last_of('/');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? fontPath.substr(0, dot) : fontPath) + ".sdf";
}

// Always bakes from the outlines, without looking at an existing baked file.
void FontAtlas::writeBaked(const std::string& fontPath, const std::string& outPath) {
    const std::vector<unsigned char> data = readFile(fontPath);
    stbtt_fontinfo info{};
    openFont(data, info, fontPath);
    const std::vector<BakedGlyph> glyphs = bakeGlyphs(info);
    std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
    BakedHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.fontBytes = data.size();
    h.fontHash = hashOf(data);
    h.bakeSize = kBakeSize;
    h.padding = kPadding;
    h.glyphCount = static_cast<uint32_t>(glyphs.size());
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    for (const BakedGlyph& g : glyphs) {
        const BakedGlyphHeader gh{g.codePoint, g.advance, g.xoff, g.yoff, g.width, g.height};
        out.write(reinterpret_cast<const char*>(&gh), sizeof gh);
        out.write(reinterpret_cast<const char*>(g.field.data()), static_cast<std::streamsize>(g.field.size()));
    }
    // Stream errors stick, so this one test covers a failed open and each write before it.
    if (!out.flush()) throw std::runtime_error("cannot write the baked font " + outPath);
}

FontAtlas::FontAtlas(const std::string& path, AtlasImage& atlas) : font_(std::make_unique<Font>()) {
    font_->data = readFile(path);
    openFont(font_->data, font_->info, path);

    const float pixelScale = stbtt_ScaleForMappingEmToPixels(&font_->info, kBakeSize);
    emScale_ = pixelScale / kBakeSize;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * emScale_;
    descent_ = static_cast<float>(descent) * emScale_;
    lineGap_ = static_cast<float>(gap) * emScale_;

    std::vector<BakedGlyph> baked = readBaked(bakedPathFor(path), font_->data);
    // An empty list means no usable file, whatever the cause, and the slower bake takes over.
    fromBakedFile_ = !baked.empty();
    if (!fromBakedFile_) baked = bakeGlyphs(font_->info);
    const float toEm = 1.0f / kBakeSize;
    for (const BakedGlyph& b : baked) {
        Glyph g;
        g.advance = b.advance;
        // A glyph that finds no room keeps its advance and gets an empty cell, so it takes up
        // space in the text without a picture. Smaller glyphs after it may still fit.
        if (!b.field.empty() && !atlas.place(b.width, b.height, g.cell)) g.cell = AtlasCell{};  // the atlas is full
        if (g.cell.width > 0) {
            atlas.write(g.cell, b.field.data(), b.width);
            g.left = static_cast<float>(b.xoff) * toEm;
            // The sign is turned because stb counts downward from the baseline: at a bake size of
            // 64, a yoff of -32 becomes a top 0.5 em above it.
            g.top = static_cast<float>(-b.yoff) * toEm;
            g.width = static_cast<float>(b.width) * toEm;
            g.height = static_cast<float>(b.height) * toEm;
        }
        glyphs_[b.codePoint] = g;
    }
    // The lookup in glyph falls back on this entry, so its presence is settled here once.
    if (!glyphs_.count('?')) throw std::runtime_error("the font " + path + " has no question mark");
}

// Defined here because the unique_ptr needs the complete Font to delete it.
FontAtlas::~FontAtlas() = default;

const Glyph& FontAtlas::glyph(uint32_t cp) const {
    auto it = glyphs_.find(cp);
    return it != glyphs_.end() ? it->second : glyphs_.at('?');
}

// Reads the font itself, which is why its bytes stay loaded even when the glyphs came from a baked
// file.
float FontAtlas::kerning(uint32_t left, uint32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right))) *
           emScale_;
}

// Each broken byte becomes U+FFFD and decoding goes on with the next one. That mark is not among
// the baked code points, so glyph shows a question mark for it.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The leading bits give the number of bytes that follow; -1 marks a byte that cannot start
        // a character, such as a stray continuation byte.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text is caught before its missing bytes are read.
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
            // Each following byte adds six bits. For E2 82 AC the start value 2 becomes 0x82 and
            // then 0x20AC, the euro sign.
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
