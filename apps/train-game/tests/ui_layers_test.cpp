/*
 * Checks how a list of UI vertices is split into an opaque index list and a blended one. Each
 * three consecutive vertices form a triangle, and only flat mode with alpha 255 counts as opaque.
 */
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tsim::gl
