#include <gtest/gtest.h>

#include <cmath>

#include "platform/backends/gl/RoundedSplit.h"

namespace tsim::gl {
namespace {

float area(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// The distance a rounded rectangle's program measures, negative inside.
float roundedDistance(const Vec2& p, const Vec2& half, float r) {
    const Vec2 q = glm::abs(p) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

TEST(RoundedSplitTest, TheSolidMiddleHoldsOnlyPixelsTheShapeCoversWhole) {
    const struct {
        const char* what;
        Vec2 half;
        float radius;
        bool empty;
    } cases[] = {
        {"a button", {60, 25}, 9, false},
        {"a circle", {40, 40}, 40, false},
        {"a square-cornered panel", {200, 100}, 0, false},
        {"a sliver thinner than a pixel", {50, 0.4f}, 0.4f, true},
    };
    for (const auto& c : cases) {
        const UiRect m = solidMiddle(c.half, c.radius);
        EXPECT_EQ(m.width() <= 0, c.empty) << c.what;
        if (c.empty) continue;
        // Its corners (the points farthest out) are at least half a pixel inside: alpha 1 there.
        for (const Vec2& corner : {m.min, m.max, Vec2(m.min.x, m.max.y), Vec2(m.max.x, m.min.y)})
            EXPECT_LE(roundedDistance(corner, c.half, c.radius), -0.5f + 1e-4f) << c.what;
        // And it is most of the shape, not a token.
        EXPECT_GT(m.width() * m.height(), 0.4f * 4 * c.half.x * c.half.y) << c.what;
    }
}

TEST(RoundedSplitTest, CutPiecesTileThePolygonWithTheMiddleInsideTheBox) {
    const UiRect box{{-10, -5}, {10, 5}};
    const struct {
        const char* what;
        std::vector<Vec2> polygon;
        size_t around;
    } cases[] = {
        {"the rectangle round the box", {{-12, -7}, {12, -7}, {12, 7}, {-12, 7}}, 4},
        {"a wedge from the centre", {{0, 0}, {12, -7}, {12, 7}}, 3},
        {"a triangle inside the box", {{-2, -2}, {2, -2}, {0, 2}}, 0},
        {"a triangle clear of the box", {{20, 20}, {30, 20}, {25, 30}}, 1},
    };
    for (const auto& c : cases) {
        const BoxPieces pieces = cutByBox(c.polygon, box);
        float total = area(pieces.inside);
        for (const auto& piece : pieces.around) total += area(piece);
        EXPECT_NEAR(total, area(c.polygon), 1e-3f) << c.what;
        EXPECT_EQ(pieces.around.size(), c.around) << c.what;
        for (const Vec2& p : pieces.inside) EXPECT_TRUE(box.contains(p)) << c.what;
    }
}

TEST(RoundedSplitTest, ConvexPolygonsAreToldFromOthers) {
    EXPECT_TRUE(isConvex({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    EXPECT_TRUE(isConvex({{0, 0}, {4, 0}, {4, 0}, {4, 4}}));  // a repeated corner turns no way
    EXPECT_FALSE(isConvex({{0, 0}, {4, 0}, {1, 1}, {0, 4}}));  // a dent: three quarters of a fill
}

TEST(RoundedSplitTest, ACircleIsCutIntoAFlatMiddleAndAThinEdgeWithNothingOutsideIt) {
    const Vec2 centre(300, 200);
    constexpr float kRadius = 200, kHalfPixel = 0.5f, kPi = 3.14159265f;
    const struct {
        const char* what;
        std::vector<Vec2> polygon;
        float share;  // of the circle the polygon holds
    } cases[] = {
        {"the square round a circle", {{100, 0}, {500, 0}, {500, 400}, {100, 400}}, 1.0f},
        {"an eighth of a wheel", {{300, 200}, {500, 200}, {500, 400}}, 0.125f},
    };
    for (const auto& c : cases) {
        const CirclePieces pieces = cutByCircle(c.polygon, centre, kRadius, kHalfPixel, 32);
        float inside = 0, edge = 0;
        for (const auto& piece : pieces.inside) {
            inside += area(piece);
            for (const Vec2& p : piece) EXPECT_LE(glm::length(p - centre), kRadius - kHalfPixel + 1e-2f) << c.what << ": covered whole";
        }
        for (const auto& piece : pieces.edge) {
            edge += area(piece);
            for (const Vec2& p : piece) EXPECT_LE(glm::length(p - centre), kRadius + 2.0f) << c.what << ": nothing far outside";
        }
        const float circle = kPi * kRadius * kRadius * c.share;
        EXPECT_GE(inside + edge, kPi * (kRadius - kHalfPixel) * (kRadius - kHalfPixel) * c.share) << c.what << ": all the circle drawn";
        EXPECT_LT(edge, 0.05f * circle) << c.what << ": only a thin edge measured";
    }
}

}  // namespace
}  // namespace tsim::gl
