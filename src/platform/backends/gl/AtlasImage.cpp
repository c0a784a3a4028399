/*
 * Packs small pictures into one larger one in rows from the top: place reserves a cell, and write
 * then copies the pixels into it.
 */
#include "platform/backends/gl/AtlasImage.h"

#include <algorithm>
#include <cstring>

namespace tsim::gl {

// Texture coordinates run along the outer edges of the cell, not through pixel centres.
float AtlasCell::u0() const { return static_cast<float>(x) / static_cast<float>(atlasWidth); }
float AtlasCell::v0() const { return static_cast<float>(y) / static_cast<float>(atlasHeight); }
float AtlasCell::u1() const { return static_cast<float>(x + width) / static_cast<float>(atlasWidth); }
float AtlasCell::v1() const { return static_cast<float>(y + height) / static_cast<float>(atlasHeight); }

AtlasImage::AtlasImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

// Keeps a zero pixel around each cell. In an atlas 10 wide, a cell of width 4 sits at x = 1 and
// the next would start at 6; 6 + 4 + 1 exceeds 10, so it opens a new row. Earlier rows are not
// revisited, and on failure cell is left unchanged.
bool AtlasImage::place(int w, int h, AtlasCell& cell) {
    if (w <= 0 || h <= 0 || w + 2 > width_) return false;
    if (rowX_ + w + 1 > width_) {
        rowY_ += rowHeight_ + 1;
        rowX_ = 1;
        rowHeight_ = 0;
    }
    if (rowY_ + h + 1 > height_) return false;
    cell = AtlasCell{rowX_, rowY_, w, h, width_, height_};
    rowX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

// No bounds are checked: the cell must come from place on this atlas, and source needs stride
// bytes per row.
void AtlasImage::write(const AtlasCell& cell, const uint8_t* source, int stride) {
    for (int row = 0; row < cell.height; ++row)
        std::memcpy(&pixels_[static_cast<size_t>(cell.y + row) * width_ + cell.x], source + static_cast<size_t>(row) * stride,
                    static_cast<size_t>(cell.width));
}

}  // namespace tsim::gl
