#include "platform/backends/gl/SpriteBake.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/backends/gl/AtlasImage.h"
#include "platform/backends/gl/SpritePictures.h"

namespace tsim::gl {

namespace {

// A picture's pixel grid: the box of the picture plus the padding round it.
struct Grid {
    int width, height;
};

// How much faster than one pixel per pixel a layer's distance may change (the squashed
// circles and notes change a little faster than true distances do).
constexpr float kSteepest = 1.5f;

// Fills a layer's grid from its distance. A block whose centre lies far enough from every edge
// is all clear or all ink and is filled without looking at each pixel; the others are split
// in four, so only the pixels near an edge are measured one by one.
template <class Distance>
void rasterise(const Grid& g, Distance distance, std::vector<uint8_t>& out) {
    out.assign(static_cast<size_t>(g.width) * g.height, 0);
    const float ppu = static_cast<float>(SpriteBake::kPixelsPerUnit);
    const float padding = static_cast<float>(SpriteBake::kPadding);
    const float valuePerPixel = static_cast<float>(AtlasImage::kEdge) / padding;
    const float cx = static_cast<float>(g.width) * 0.5f, cy = static_cast<float>(g.height) * 0.5f;
    // Pixels inside the edge at a point of the grid (rows run downward).
    auto inside = [&](float x, float y) { return -distance(sdf::P((x - cx) / ppu, (cy - y) / ppu)) * ppu; };
    auto fill = [&](auto& self, int x0, int y0, int x1, int y1) -> void {
        const int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return;
        if (w * h <= 4) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const float v = static_cast<float>(AtlasImage::kEdge) +
                                    inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * valuePerPixel;
                    out[static_cast<size_t>(y) * g.width + x] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
                }
            return;
        }
        const float centre = inside(static_cast<float>(x0 + x1) * 0.5f, static_cast<float>(y0 + y1) * 0.5f);
        const float reach = padding + kSteepest * 0.5f * std::sqrt(static_cast<float>(w * w + h * h));
        if (std::abs(centre) > reach) {
            if (centre > 0)
                for (int y = y0; y < y1; ++y) std::fill_n(&out[static_cast<size_t>(y) * g.width + x0], w, uint8_t{255});
            return;
        }
        const int mx = x0 + w / 2, my = y0 + h / 2;
        self(self, x0, y0, mx, my);
        self(self, mx, y0, x1, my);
        self(self, x0, my, mx, y1);
        self(self, mx, my, x1, y1);
    };
    fill(fill, 0, 0, g.width, g.height);
}

// Cuts a layer's grid to the part that holds ink or its fringe; false when it holds nothing.
bool crop(const Grid& g, const std::vector<uint8_t>& pixels, const Color& color, BakedLayer& layer) {
    int x0 = g.width, y0 = g.height, x1 = -1, y1 = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (pixels[static_cast<size_t>(y) * g.width + x] > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return false;
    // One clear pixel kept round the fringe, so sampling at the cell's edge blends into nothing.
    x0 = std::max(x0 - 1, 0), y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 2, g.width), y1 = std::min(y1 + 2, g.height);
    layer.width = x1 - x0;
    layer.height = y1 - y0;
    layer.pixels.clear();
    for (int y = y0; y < y1; ++y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * g.width);
        layer.pixels.insert(layer.pixels.end(), row + x0, row + x1);
    }
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    layer.min = {static_cast<float>(x0) / w, 1 - static_cast<float>(y1) / h};
    layer.max = {static_cast<float>(x1) / w, 1 - static_cast<float>(y0) / h};
    layer.color = color;
    return true;
}

}  // namespace

BakedPicture bakePicture(SpriteShape shape) {
    const Picture& pic = picture(shape);
    BakedPicture baked;
    baked.aspect = pic.aspect;
    const Grid grid{static_cast<int>(std::lround(2 * pic.aspect * SpriteBake::kPixelsPerUnit)) + 2 * SpriteBake::kPadding,
                    2 * SpriteBake::kPixelsPerUnit + 2 * SpriteBake::kPadding};
    std::vector<uint8_t> pixels;
    // The rim is the union of the layers grown a little: the brightest of their fields, raised
    // by the rim's width (left clear where every layer is far away).
    std::vector<uint8_t> rim(static_cast<size_t>(grid.width) * grid.height, 0);
    for (const PictureLayer& l : pic.layers) {
        rasterise(grid, l.distance, pixels);
        if (pic.outlined)
            std::transform(rim.begin(), rim.end(), pixels.begin(), rim.begin(), [](uint8_t a, uint8_t b) { return std::max(a, b); });
        BakedLayer layer;
        if (crop(grid, pixels, l.color, layer)) baked.layers.push_back(std::move(layer));
    }
    if (pic.outlined) {
        const float raise = kPictureRim * SpriteBake::kPixelsPerUnit * static_cast<float>(AtlasImage::kEdge) / SpriteBake::kPadding;
        for (uint8_t& v : rim)
            if (v > 0) v = static_cast<uint8_t>(std::min(255.0f, static_cast<float>(v) + raise));
        BakedLayer layer;
        if (crop(grid, rim, kPictureRimColor, layer)) baked.layers.insert(baked.layers.begin(), std::move(layer));
    }
    return baked;
}

void writeBakedSource(std::ostream& out) {
    struct Entry {
        int shape, layer;
        const BakedLayer* baked;
    };
    std::vector<BakedPicture> pictures;
    std::vector<Entry> entries;
    pictures.reserve(kIconCount);
    for (int i = 0; i < kIconCount; ++i) pictures.push_back(bakePicture(static_cast<SpriteShape>(static_cast<int>(SpriteShape::ArrowLeft) + i)));
    for (int i = 0; i < kIconCount; ++i)
        for (size_t l = 0; l < pictures[static_cast<size_t>(i)].layers.size(); ++l)
            entries.push_back({static_cast<int>(SpriteShape::ArrowLeft) + i, static_cast<int>(l), &pictures[static_cast<size_t>(i)].layers[l]});
    // Tallest first: the atlas fills row by row, so rows of like heights waste least room.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.baked->height > b.baked->height; });

    out << "// Made by sprite-bake from SpritePictures.cpp at build time: do not edit.\n"
           "#include \"platform/backends/gl/SpriteBaked.h\"\n\nnamespace tsim::gl {\n\n";
    out.precision(9);
    out << "extern const float kBakedAspects[] = {";
    for (const BakedPicture& p : pictures) out << p.aspect << ", ";
    out << "};\n\nextern const BakedCell kBakedCells[] = {\n";
    size_t offset = 0;
    for (const Entry& e : entries) {
        const BakedLayer& b = *e.baked;
        out << "    {" << e.shape << ", " << e.layer << ", " << b.width << ", " << b.height << ", " << b.min.x << ", " << b.min.y << ", "
            << b.max.x << ", " << b.max.y << ", " << b.color.r << ", " << b.color.g << ", " << b.color.b << ", " << b.color.a << ", "
            << offset << "},\n";
        offset += b.pixels.size();
    }
    out << "};\nextern const size_t kBakedCellCount = " << entries.size() << ";\n\n";
    // The pixels as one string, a short line at a time; octal escapes keep it plain text.
    out << "extern const unsigned char kBakedPixels[] =\n";
    size_t column = 0;
    out << "    \"";
    for (const Entry& e : entries)
        for (uint8_t v : e.baked->pixels) {
            if (column >= 100) {
                out << "\"\n    \"";
                column = 0;
            }
            if (v == 0) {  // every byte is an escape, so no digit can run on into one
                out << "\\0";
                column += 2;
            } else {
                const char digits[] = {'\\', static_cast<char>('0' + (v >> 6)), static_cast<char>('0' + ((v >> 3) & 7)), static_cast<char>('0' + (v & 7))};
                out.write(digits, 4);
                column += 4;
            }
        }
    out << "\";\n\n}  // namespace tsim::gl\n";
}

}  // namespace tsim::gl
