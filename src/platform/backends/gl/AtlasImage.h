#pragma once
// A one-channel picture that holds many small ones (glyphs, icons), placed row by row.
// Every cell is a signed distance field: 128 on the outline, more inside, less outside.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tsim::gl {

struct AtlasCell {
    int x = 0, y = 0, width = 0, height = 0;
    // The cell in texture coordinates.
    float u0() const;
    float v0() const;
    float u1() const;
    float v1() const;
    int atlasWidth = 1, atlasHeight = 1;
};

class AtlasImage {
public:
    static constexpr uint8_t kEdge = 128;

    AtlasImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Room for a width × height picture, one pixel apart from its neighbours; false when full.
    bool place(int width, int height, AtlasCell& cell);
    void write(const AtlasCell& cell, const uint8_t* source, int sourceStride);
    uint8_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    int rowX_ = 1, rowY_ = 1, rowHeight_ = 0;
};

}  // namespace tsim::gl
