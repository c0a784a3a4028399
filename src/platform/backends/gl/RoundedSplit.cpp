#include "platform/backends/gl/RoundedSplit.h"

#include <algorithm>
#include <cmath>

namespace tsim::gl {

namespace {

// The part of `polygon` on one side of the line where coordinate `axis` (0: x, 1: y) is `at`:
// at or above it when `above`. Every edge is cut the same way whichever side is kept, so the two
// sides of one line meet exactly.
std::vector<Vec2> clip(const std::vector<Vec2>& polygon, int axis, float at, bool above) {
    std::vector<Vec2> out;
    const size_t n = polygon.size();
    auto in = [&](const Vec2& p) { return above ? p[axis] >= at : p[axis] <= at; };
    for (size_t i = 0; i < n; ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % n];
        if (in(p)) out.push_back(p);
        if (in(p) != in(q) && p[axis] != at && q[axis] != at) {
            const float t = (at - p[axis]) / (q[axis] - p[axis]);
            Vec2 cut = p + (q - p) * t;
            cut[axis] = at;
            out.push_back(cut);
        }
    }
    if (out.size() < 3) out.clear();
    return out;
}

// The part of `polygon` where dot(p, normal) <= limit.
std::vector<Vec2> clipBelow(const std::vector<Vec2>& polygon, const Vec2& normal, float limit) {
    std::vector<Vec2> out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2& p = polygon[i];
        const Vec2& q = polygon[(i + 1) % n];
        const float dp = glm::dot(p, normal) - limit, dq = glm::dot(q, normal) - limit;
        if (dp <= 0) out.push_back(p);
        if ((dp < 0 && dq > 0) || (dp > 0 && dq < 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    if (out.size() < 3) out.clear();
    return out;
}

}  // namespace

CirclePieces cutByCircle(const std::vector<Vec2>& convex, const Vec2& centre, float radius, float halfPixel, int sides) {
    CirclePieces pieces;
    const int n = std::max(sides, 3);
    const float step = 2.0f * 3.14159265f / static_cast<float>(n);
    // Within a wedge, the inscribed polygon's side lies this far from the centre, and the
    // side of the one drawn round the circle this far.
    const float inner = (radius - halfPixel) * std::cos(step * 0.5f), outer = radius + halfPixel;
    std::vector<Vec2> local;
    for (const Vec2& p : convex) local.push_back(p - centre);
    auto back = [&](std::vector<Vec2> piece) {
        for (Vec2& p : piece) p += centre;
        return piece;
    };
    for (int k = 0; k < n; ++k) {
        const float a0 = step * static_cast<float>(k), a1 = a0 + step, mid = a0 + step * 0.5f;
        // The wedge between the rays at a0 and a1: on the left of the first, the right of the second.
        std::vector<Vec2> wedge = clipBelow(local, {std::sin(a0), -std::cos(a0)}, 0);
        wedge = clipBelow(wedge, {-std::sin(a1), std::cos(a1)}, 0);
        if (wedge.empty()) continue;
        const Vec2 out(std::cos(mid), std::sin(mid));
        if (std::vector<Vec2> in = clipBelow(wedge, out, inner); !in.empty()) pieces.inside.push_back(back(std::move(in)));
        std::vector<Vec2> rim = clipBelow(clipBelow(wedge, -out, -inner), out, outer);
        if (!rim.empty()) pieces.edge.push_back(back(std::move(rim)));
    }
    return pieces;
}

UiRect solidMiddle(const Vec2& half, float radius) {
    // A pixel whose centre lies half a pixel inside the edge is covered whole; at a corner the
    // box's own corner must lie that far inside the corner's circle.
    const float r = std::max(radius, 0.0f);
    const float inset = std::max(0.5f, r - (r - 0.5f) / std::sqrt(2.0f));
    const Vec2 solid = half - Vec2(inset);
    if (!(solid.x > 0 && solid.y > 0)) return UiRect{};
    return UiRect{-solid, solid};
}

BoxPieces cutByBox(const std::vector<Vec2>& convex, const UiRect& box) {
    BoxPieces pieces;
    auto keep = [&](std::vector<Vec2> piece) {
        if (!piece.empty()) pieces.around.push_back(std::move(piece));
    };
    // Bands first (below, between, above the box), then the band between cut across.
    keep(clip(convex, 1, box.min.y, false));
    keep(clip(convex, 1, box.max.y, true));
    const std::vector<Vec2> between = clip(clip(convex, 1, box.min.y, true), 1, box.max.y, false);
    if (between.empty()) return pieces;
    keep(clip(between, 0, box.min.x, false));
    keep(clip(between, 0, box.max.x, true));
    pieces.inside = clip(clip(between, 0, box.min.x, true), 0, box.max.x, false);
    return pieces;
}

bool isConvex(const std::vector<Vec2>& polygon) {
    const size_t n = polygon.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[(i + 1) % n] - polygon[i];
        const Vec2 b = polygon[(i + 2) % n] - polygon[(i + 1) % n];
        const float turn = a.x * b.y - a.y * b.x;
        if (turn == 0) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

}  // namespace tsim::gl
