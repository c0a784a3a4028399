#pragma once
// A rounded shape's pixels are of two kinds: those well inside it, which it covers whole and a
// flat colour draws, and those near its edge, whose cover the rounded program measures. A
// software GPU pays for that measure at every pixel the shape's triangles touch, so a large
// shape is drawn as its solid middle (flat, and so opaque where its colour is) and the frame
// round it, which alone is measured. The picture is the same.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace tsim::gl {

// The box about its centre in which a rounded rectangle of half size `half` and corner radius
// `radius` (pixels) covers every pixel whole; empty (no width) when there is none.
UiRect solidMiddle(const Vec2& half, float radius);

// A convex polygon cut by a box into the part inside it and the parts round it (up to four,
// each convex; pieces left empty are left out). The pieces tile the polygon.
struct BoxPieces {
    std::vector<Vec2> inside;
    std::vector<std::vector<Vec2>> around;
};
BoxPieces cutByBox(const std::vector<Vec2>& convex, const UiRect& box);

// A convex polygon cut against a circle (centre, radius, and half a pixel in the same units)
// into the parts well inside it, which it covers whole, and those along its edge, which alone
// need measuring; what lies wholly outside it, where the circle draws nothing, is left out.
// Both lists hold convex pieces, in `sides` wedges round the centre: the inner ones stop at a
// polygon of that many sides inscribed half a pixel inside the edge, the outer ones at one
// drawn round the circle half a pixel outside it.
struct CirclePieces {
    std::vector<std::vector<Vec2>> inside, edge;
};
CirclePieces cutByCircle(const std::vector<Vec2>& convex, const Vec2& centre, float radius, float halfPixel, int sides);

// Whether a polygon's corners all turn the same way (a fan from its first point is then exact).
bool isConvex(const std::vector<Vec2>& polygon);

}  // namespace tsim::gl
