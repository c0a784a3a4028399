#pragma once
// The UI font: glyphs of a TrueType file baked once as distance fields into the atlas, so
// one bake draws crisp text at every size. Sizes are in "em" units: a glyph's numbers here
// are for a font of size 1 and are multiplied by the text's font size.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backends/gl/AtlasImage.h"

namespace tsim::gl {

struct Glyph {
    AtlasCell cell;           // empty (width 0) for a blank such as the space
    float advance = 0;        // to the next glyph's origin
    float left = 0, top = 0;  // the cell's upper-left corner from the pen, +Y up
    float width = 0, height = 0;
};

class FontAtlas {
public:
    static constexpr float kBakeSize = 48;  // pixels per em in the atlas
    static constexpr int kPadding = 6;      // pixels of distance field around each glyph

    // Reads the font file and puts its glyphs into `atlas`: from the distance fields the build
    // baked beside it (bakedPathFor) when they are there and were made from this very file,
    // otherwise baked here and now (slower). Throws std::runtime_error naming the file when it
    // cannot be read or is not a font.
    FontAtlas(const std::string& path, AtlasImage& atlas);

    // Where the build puts the baked glyphs of a font file: beside it, ending in ".sdf".
    static std::string bakedPathFor(const std::string& fontPath);
    // Bakes the glyphs of a font file and writes them to `outPath`. Throws std::runtime_error
    // naming the file that cannot be read or written.
    static void writeBaked(const std::string& fontPath, const std::string& outPath);
    // Whether the glyphs came from the baked file.
    bool fromBakedFile() const { return fromBakedFile_; }
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    float ascent() const { return ascent_; }    // above the baseline, positive
    float descent() const { return descent_; }  // below the baseline, negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph of a code point; code points the font lacks show its replacement ('?').
    const Glyph& glyph(uint32_t codePoint) const;
    bool has(uint32_t codePoint) const { return glyphs_.count(codePoint) > 0; }
    float kerning(uint32_t left, uint32_t right) const;

private:
    struct Font;
    std::unique_ptr<Font> font_;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    float emScale_ = 1;  // font units to em
    bool fromBakedFile_ = false;
};

// The code points of a UTF-8 string; a malformed byte becomes U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace tsim::gl
