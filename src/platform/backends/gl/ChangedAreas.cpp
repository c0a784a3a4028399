#include "platform/backends/gl/ChangedAreas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tsim::gl {

namespace {

// A pixel's edge and the smoothing of shapes' and glyphs' edges reach a little past the corners.
constexpr int kMargin = 2;
// Areas closer than this are drawn as one: a second pass costs more than the pixels between.
constexpr int kJoinGap = 8;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool near(const PixelRect& a, const PixelRect& b) {
    return a.x0 <= b.x1 + kJoinGap && b.x0 <= a.x1 + kJoinGap && a.y0 <= b.y1 + kJoinGap && b.y0 <= a.y1 + kJoinGap;
}

// Adds `r` to `areas`, joining it with every area near it (and what those then reach).
void add(std::vector<PixelRect>& areas, PixelRect r) {
    for (size_t i = 0; i < areas.size();) {
        if (near(areas[i], r)) {
            r = unite(areas[i], r);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the larger rectangle may now reach one passed over
        } else {
            ++i;
        }
    }
    areas.push_back(r);
}

// Joins the two areas whose union adds the fewest pixels, until at most `limit` are left.
void reduce(std::vector<PixelRect>& areas, size_t limit) {
    while (areas.size() > std::max<size_t>(limit, 1)) {
        size_t bestA = 0, bestB = 1;
        long long bestWaste = std::numeric_limits<long long>::max();
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const long long waste =
                    static_cast<long long>(unite(areas[a], areas[b]).area()) - areas[a].area() - areas[b].area();
                if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
            }
        const PixelRect joined = unite(areas[bestA], areas[bestB]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
        add(areas, joined);
    }
}

}  // namespace

std::optional<std::vector<PixelRect>> changedAreas(const std::vector<UiVertex>& now, size_t nowCount, const std::vector<UiVertex>& shown,
                                                   size_t shownCount, int width, int height, float maxShare, size_t maxAreas) {
    const size_t n = std::min(nowCount, now.size()) / 3 * 3, m = std::min(shownCount, shown.size()) / 3 * 3;
    auto same = [&](size_t i, size_t j) { return std::memcmp(&now[i], &shown[j], 3 * sizeof(UiVertex)) == 0; };
    // Triangles that follow a change of count stand at other places: matched from the end.
    size_t tail = 0;
    if (n != m)
        while (tail + 3 <= std::min(n, m) && same(n - tail - 3, m - tail - 3)) tail += 3;
    const size_t aligned = std::min(n, m) - tail;

    std::vector<PixelRect> areas;
    auto cover = [&](const UiVertex* triangle, PixelRect* grown) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int k = 0; k < 3; ++k) {
            // A vertex thrown far off (a widget scaled from nothing) must not wrap an int.
            const float x = std::isfinite(triangle[k].x) ? std::clamp(triangle[k].x, -1e6f, 1e6f) : 0.0f;
            const float y = std::isfinite(triangle[k].y) ? std::clamp(triangle[k].y, -1e6f, 1e6f) : 0.0f;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        const PixelRect r{std::max(0, static_cast<int>(std::floor(x0)) - kMargin), std::max(0, static_cast<int>(std::floor(y0)) - kMargin),
                          std::min(width, static_cast<int>(std::ceil(x1)) + kMargin),
                          std::min(height, static_cast<int>(std::ceil(y1)) + kMargin)};
        if (r.x1 <= r.x0 || r.y1 <= r.y0) return;  // off the screen
        if (grown && grown->x1 > grown->x0) *grown = unite(*grown, r);
        else if (grown) *grown = r;
        else add(areas, r);
    };
    for (size_t i = 0; i < aligned; i += 3) {
        if (same(i, i)) continue;
        // Where it was and where it is, as one area: a widget that moved a little is one rectangle.
        PixelRect both;
        cover(&now[i], &both);
        cover(&shown[i], &both);
        if (both.x1 > both.x0) add(areas, both);
    }
    for (size_t i = aligned; i < n - tail; i += 3) cover(&now[i], nullptr);
    for (size_t j = aligned; j < m - tail; j += 3) cover(&shown[j], nullptr);
    reduce(areas, maxAreas);
    long long covered = 0;
    for (const PixelRect& r : areas) covered += r.area();
    if (static_cast<double>(covered) > static_cast<double>(maxShare) * width * height) return std::nullopt;
    return areas;
}

}  // namespace tsim::gl
