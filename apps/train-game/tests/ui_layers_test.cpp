#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/backends/gl/UiLayers.h"

namespace tsim::gl {
namespace {

// A triangle of one mode and alpha.
void triangle(std::vector<UiVertex>& out, float mode, uint8_t alpha) {
    // The corners are identical and sit at zero, so the results below can depend only on mode,
    // alpha and place in the list.
    for (int k = 0; k < 3; ++k) out.push_back({0, 0, 0, 0, 0, 0, 0, mode, 10, 20, 30, alpha});
}

TEST(UiLayersTest, OnlyFullyOpaqueFlatTrianglesSkipBlending) {
    const struct {
        float mode;
        uint8_t alpha;
        bool opaque;
        const char* what;
    } cases[] = {
        {kFlat, 255, true, "a solid panel"},
        {kFlat, 254, false, "a panel barely see-through"},
        {kRounded, 255, false, "a rounded panel: its corners blend"},
        {kAtlas, 255, false, "a glyph or icon: its edges blend"},
    };
    for (const auto& c : cases) {
        std::vector<UiVertex> v;
        triangle(v, c.mode, c.alpha);
        EXPECT_EQ(isOpaque(v.data()), c.opaque) << c.what;
    }
}

TEST(UiLayersTest, OpaqueTrianglesGoTopMostFirstAndTheRestKeepPainterOrder) {
    std::vector<UiVertex> v;
    triangle(v, kFlat, 255);   // 0: the back panel
    triangle(v, kAtlas, 255);  // 1: text on it
    triangle(v, kFlat, 255);   // 2: a panel over both
    triangle(v, kRounded, 200);  // 3: a see-through button on top
    UiLayers layers;
    splitUiLayers(v, layers);
    // Triangle t owns indices 3t to 3t+2, so triangle 2 gives 6, 7, 8 ahead of triangle 0. Corner
    // order within a triangle stays unchanged.
    EXPECT_EQ(layers.opaque, (std::vector<uint32_t>{6, 7, 8, 0, 1, 2}));
    EXPECT_EQ(layers.blended, (std::vector<uint32_t>{3, 4, 5, 9, 10, 11}));
}

// A quad of one mode and alpha over [x0, x1] x [y0, y1], as two triangles of a fan.
void quad(std::vector<UiVertex>& out, float mode, uint8_t alpha, float x0, float y0, float x1, float y1) {
    const float corners[6][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
    for (const auto& c : corners) out.push_back({c[0], c[1], 0, 0, 0, 0, 0, mode, 10, 20, 30, alpha});
}

// The blended triangles in the order the draws put them, and each draw's mode.
std::vector<uint32_t> drawnTriangles(const UiLayers& layers) {
    std::vector<uint32_t> order;
    for (size_t i = 0; i < layers.blended.size(); i += 3) order.push_back(layers.blended[i] / 3);
    return order;
}

TEST(UiLayersTest, BlendedTrianglesAreDrawnByKindWithoutBreakingPainterOrderWhereTheyOverlap) {
    const struct {
        const char* what;
        std::vector<std::tuple<float, float, float>> quads;  // mode, x0, y0 (each 10 x 10)
        std::vector<float> drawModes;
    } cases[] = {
        {"labels on two panels apart: one draw per kind", {{kRounded, 0, 0}, {kAtlas, 0, 0}, {kRounded, 100, 100}, {kAtlas, 100, 100}},
         {kRounded, kAtlas}},
        {"a panel over a label: the panel waits for it", {{kAtlas, 0, 0}, {kRounded, 5, 5}}, {kAtlas, kRounded}},
        {"a dim, a panel on it, text on that", {{kFlat, 0, 0}, {kRounded, 0, 0}, {kAtlas, 0, 0}}, {kFlat, kRounded, kAtlas}},
        {"text, a panel over it, text over that", {{kAtlas, 0, 0}, {kRounded, 0, 0}, {kAtlas, 0, 0}}, {kAtlas, kRounded, kAtlas}},
    };
    for (const auto& c : cases) {
        std::vector<UiVertex> v;
        for (const auto& [mode, x, y] : c.quads) quad(v, mode, 200, x, y, x + 10, y + 10);
        UiLayers layers;
        splitUiLayers(v, layers);
        std::vector<float> modes;
        for (const UiDraw& d : layers.draws) modes.push_back(d.mode);
        EXPECT_EQ(modes, c.drawModes) << c.what;
        // Every pair that overlaps is drawn in painter's order; each triangle once.
        const std::vector<uint32_t> order = drawnTriangles(layers);
        ASSERT_EQ(order.size(), c.quads.size() * 2) << c.what;
        for (size_t a = 0; a < order.size(); ++a)
            for (size_t b = a + 1; b < order.size(); ++b) {
                const auto& qa = c.quads[order[a] / 2];
                const auto& qb = c.quads[order[b] / 2];
                const bool overlap = std::abs(std::get<1>(qa) - std::get<1>(qb)) < 10 && std::abs(std::get<2>(qa) - std::get<2>(qb)) < 10;
                if (overlap) {
                    EXPECT_LE(order[a] / 2, order[b] / 2) << c.what << ": " << order[a] << " before " << order[b];
                }
            }
    }
}

TEST(UiLayersTest, AnOpaqueRectangleOverTheWholeWindowHidesWhatIsUnderIt) {
    const struct {
        const char* what;
        uint8_t alpha;
        float mode, x0, y0, x1, y1;
        bool hides;
    } cases[] = {
        {"a solid backdrop", 255, kFlat, 0, 0, 640, 360, true},
        {"a backdrop past the edges", 255, kFlat, -5, -5, 650, 370, true},
        {"a dim", 168, kFlat, 0, 0, 640, 360, false},
        {"a backdrop short of the banner strip", 255, kFlat, 0, 0, 640, 300, false},
        {"a rounded panel", 255, kRounded, 0, 0, 640, 360, false},
    };
    for (const auto& c : cases) {
        std::vector<UiVertex> v;
        quad(v, c.mode, c.alpha, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(opaqueOverWindow(v, v.size(), 640, 360), c.hides) << c.what;
        EXPECT_FALSE(opaqueOverWindow(v, 0, 640, 360)) << c.what << ": past the end looked at";
    }
}

}  // namespace
}  // namespace tsim::gl
