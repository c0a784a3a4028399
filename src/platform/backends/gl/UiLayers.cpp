#include "platform/backends/gl/UiLayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tsim::gl {

namespace {

// The kinds in the order a level's draws go: backdrops, then shapes, then what is written on them.
constexpr int kKinds = 3;
int kindOf(const UiVertex& v) { return v.mode > 1.5f ? 2 : v.mode > 0.5f ? 1 : 0; }
constexpr float kModes[kKinds] = {kFlat, kRounded, kAtlas};

// Overlap is judged on a coarse grid of the UI's extent: two triangles sharing a cell count as
// overlapping, which may cost a draw but never the order.
constexpr int kGridSide = 16;

struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const UiVertex* t) {
    return {std::min({t[0].x, t[1].x, t[2].x}), std::min({t[0].y, t[1].y, t[2].y}), std::max({t[0].x, t[1].x, t[2].x}),
            std::max({t[0].y, t[1].y, t[2].y})};
}

}  // namespace

bool isOpaque(const UiVertex* t) {
    for (int k = 0; k < 3; ++k)
        if (t[k].mode != kFlat || t[k].a != 255) return false;
    return true;
}

bool opaqueOverWindow(const std::vector<UiVertex>& vertices, size_t end, int width, int height) {
    // A rectangle is two triangles of one fan: their bounds, and areas that add up to them.
    const size_t last = std::min(end, vertices.size()) / 3 * 3;
    for (size_t i = 0; i + 6 <= last; i += 3) {
        const UiVertex* q = &vertices[i];
        if (!isOpaque(q) || !isOpaque(q + 3)) continue;
        const Box a = boxOf(q), b = boxOf(q + 3);
        const Box both{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
        if (both.x0 > 0 || both.y0 > 0 || both.x1 < static_cast<float>(width) || both.y1 < static_cast<float>(height)) continue;
        auto area = [](const UiVertex* t) {
            return std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) * 0.5f;
        };
        const float box = (both.x1 - both.x0) * (both.y1 - both.y0);
        if (area(q) + area(q + 3) >= box * 0.9999f) return true;
    }
    return false;
}

void splitUiLayers(const std::vector<UiVertex>& vertices, UiLayers& out, size_t first, size_t end, const PixelRect* within) {
    out.opaque.clear();
    out.blended.clear();
    out.draws.clear();
    const std::size_t triangles = std::min(end, vertices.size()) / 3;
    // A triangle wholly outside the part drawn would only be clipped away, vertex by vertex.
    auto outside = [&](std::size_t t) {
        if (!within) return false;
        const Box b = boxOf(&vertices[t * 3]);
        return !(b.x1 >= static_cast<float>(within->x0) && b.x0 <= static_cast<float>(within->x1) &&
                 b.y1 >= static_cast<float>(within->y0) && b.y0 <= static_cast<float>(within->y1));
    };
    for (std::size_t t = triangles; t-- > first / 3;)
        if (isOpaque(&vertices[t * 3]) && !outside(t))
            for (uint32_t k = 0; k < 3; ++k) out.opaque.push_back(static_cast<uint32_t>(t * 3 + k));

    // Each blended triangle's level: the draws go level by level, the kinds in order within one.
    // A triangle goes no lower than anything before it that it overlaps: on the same level when
    // that one's kind is drawn before or with its own, else on the next.
    struct Placed {
        uint32_t triangle;
        int level, kind;
    };
    std::vector<Placed> placed;
    Box extent{1e30f, 1e30f, -1e30f, -1e30f};
    for (std::size_t t = first / 3; t < triangles; ++t) {
        if (isOpaque(&vertices[t * 3]) || outside(t)) continue;
        const Box b = boxOf(&vertices[t * 3]);
        extent = {std::min(extent.x0, b.x0), std::min(extent.y0, b.y0), std::max(extent.x1, b.x1), std::max(extent.y1, b.y1)};
        placed.push_back({static_cast<uint32_t>(t), 0, kindOf(vertices[t * 3])});
    }
    if (placed.empty()) return;
    const float cellW = std::max(extent.x1 - extent.x0, 1.0f) / kGridSide, cellH = std::max(extent.y1 - extent.y0, 1.0f) / kGridSide;
    auto cell = [](float at, float from, float side) {
        return std::clamp(static_cast<int>(std::floor((at - from) / side)), 0, kGridSide - 1);
    };
    // Per cell and kind, the highest level drawn there so far (-1: none).
    std::array<std::array<int, kKinds>, kGridSide * kGridSide> highest;
    for (auto& c : highest) c.fill(-1);
    int levels = 0;
    for (Placed& p : placed) {
        const Box b = boxOf(&vertices[p.triangle * 3]);
        const int cx0 = cell(b.x0, extent.x0, cellW), cx1 = cell(b.x1, extent.x0, cellW);
        const int cy0 = cell(b.y0, extent.y0, cellH), cy1 = cell(b.y1, extent.y0, cellH);
        int level = 0;
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x)
                for (int k = 0; k < kKinds; ++k) {
                    const int under = highest[static_cast<size_t>(y * kGridSide + x)][static_cast<size_t>(k)];
                    if (under >= 0) level = std::max(level, k <= p.kind ? under : under + 1);
                }
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x) {
                int& h = highest[static_cast<size_t>(y * kGridSide + x)][static_cast<size_t>(p.kind)];
                h = std::max(h, level);
            }
        p.level = level;
        levels = std::max(levels, level + 1);
    }

    // Counted into their draws, painter's order kept within each.
    std::vector<size_t> starts(static_cast<size_t>(levels * kKinds) + 1, 0);
    for (const Placed& p : placed) ++starts[static_cast<size_t>(p.level * kKinds + p.kind) + 1];
    for (size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    for (size_t d = 0; d + 1 < starts.size(); ++d)
        if (starts[d + 1] > starts[d])
            out.draws.push_back({kModes[d % kKinds], starts[d] * 3, (starts[d + 1] - starts[d]) * 3});
    out.blended.resize(placed.size() * 3);
    for (const Placed& p : placed) {
        size_t& at = starts[static_cast<size_t>(p.level * kKinds + p.kind)];
        for (uint32_t k = 0; k < 3; ++k) out.blended[at * 3 + k] = p.triangle * 3 + k;
        ++at;
    }
}

}  // namespace tsim::gl
