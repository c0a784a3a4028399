#include <gtest/gtest.h>

#include <cmath>

#include "platform/backends/gl/RadialFill.h"

namespace tsim::gl {
namespace {

using Method = Image::FillMethod;

struct FillCase {
    Method method;
    int origin;
    bool clockwise;
    float amount;
};

class RadialFillTest : public ::testing::TestWithParam<FillCase> {};

// A timer or progress ring must show exactly its share of the image, whatever its shape.
TEST_P(RadialFillTest, CoversTheFilledShareOfTheRectangle) {
    const FillCase& c = GetParam();
    const UiRect wide{{10, 20}, {410, 120}};  // 4:1, so corners are not at 45 degrees
    const auto fan = radialFan(wide, c.method, c.origin, c.clockwise, c.amount);
    const float area = wide.width() * wide.height();
    // A share of the sweep is that share of the area only where the sweep ends at a corner or
    // halfway between two; the table keeps to such amounts.
    EXPECT_NEAR(fanArea(fan), area * c.amount, area * 1e-4f);
    for (const Vec2& p : fan) {
        EXPECT_GE(p.x, wide.min.x - 1e-3f);
        EXPECT_LE(p.x, wide.max.x + 1e-3f);
        EXPECT_GE(p.y, wide.min.y - 1e-3f);
        EXPECT_LE(p.y, wide.max.y + 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, RadialFillTest,
                         ::testing::Values(FillCase{Method::Radial360, 0, true, 1.0f}, FillCase{Method::Radial360, 0, true, 0.5f},
                                           FillCase{Method::Radial360, 1, false, 0.25f},
                                           FillCase{Method::Radial360, 2, true, 0.75f},
                                           FillCase{Method::Radial360, 3, false, 0.125f},
                                           FillCase{Method::Radial180, 0, true, 0.5f}, FillCase{Method::Radial180, 1, false, 1.0f},
                                           FillCase{Method::Radial180, 2, true, 0.5f},
                                           FillCase{Method::Radial90, 0, true, 0.5f}, FillCase{Method::Radial90, 2, false, 1.0f},
                                           FillCase{Method::Radial90, 3, true, 0.5f}));

TEST(RadialFillTest, ClockwiseFromTheBottomGoesLeftFirst) {
    const UiRect square{{0, 0}, {100, 100}};
    const auto clockwise = radialFan(square, Method::Radial360, 0, true, 0.25f);
    const auto counter = radialFan(square, Method::Radial360, 0, false, 0.25f);
    auto meanX = [](const std::vector<Vec2>& fan) {
        float x = 0;
        for (const Vec2& p : fan) x += p.x;
        return x / static_cast<float>(fan.size());
    };
    EXPECT_LT(meanX(clockwise), 50);
    EXPECT_GT(meanX(counter), 50);
}

TEST(RadialFillTest, NothingToDrawForAnEmptyFillOrRectangle) {
    EXPECT_TRUE(radialFan({{0, 0}, {10, 10}}, Method::Radial360, 0, true, 0).empty());
    EXPECT_TRUE(radialFan({{0, 0}, {10, 10}}, Method::Radial360, 0, true, std::nanf("")).empty());
    EXPECT_TRUE(radialFan({{0, 0}, {0, 10}}, Method::Radial90, 0, true, 1).empty());
    EXPECT_TRUE(radialFan({{0, 0}, {10, 10}}, Method::Horizontal, 0, true, 1).empty()) << "straight fills are cut elsewhere";
}

}  // namespace
}  // namespace tsim::gl
