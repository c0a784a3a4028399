#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/media/GroundGrain.h"

namespace tsim {
namespace {

// The picture is repeated over the whole land: each channel must run on across its edges as it
// does inside (no seam every few metres), keep its mean near the middle (the grain shades, it
// does not darken) and have grain to show.
TEST(GroundGrainTest, EachChannelTilesWithoutASeamAroundAMiddleMean) {
    constexpr int side = 64;
    const auto picture = GroundGrain::picture(side);
    ASSERT_EQ(picture.size(), static_cast<size_t>(2 * side * side));
    auto at = [&](int x, int y, int channel) { return static_cast<int>(picture[static_cast<size_t>(2 * (y * side + x) + channel)]); };
    for (int channel : {0, 1}) {
        double sum = 0, inside = 0, across = 0, spread = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) sum += at(x, y, channel);
        const double mean = sum / (side * side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) spread += std::abs(at(x, y, channel) - mean);
        for (int y = 0; y < side; ++y) {
            across += std::abs(at(side - 1, y, channel) - at(0, y, channel)) + std::abs(at(y, side - 1, channel) - at(y, 0, channel));
            inside += std::abs(at(side / 2 - 1, y, channel) - at(side / 2, y, channel)) +
                      std::abs(at(y, side / 2 - 1, channel) - at(y, side / 2, channel));
        }
        EXPECT_NEAR(mean, 128, 12) << "channel " << channel;
        EXPECT_GT(spread / (side * side), 15) << "channel " << channel << " has grain";
        EXPECT_LT(across, inside * 1.6 + 1) << "channel " << channel << " runs on over its edges";
    }
}

}  // namespace
}  // namespace tsim
