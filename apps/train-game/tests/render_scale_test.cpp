#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "platform/backends/gl/RenderScale.h"

namespace tsim::gl {
namespace {

// Frames of this length for about this many seconds.
void run(RenderScale& scale, double frameMs, double seconds, int* drops = nullptr) {
    for (double t = 0; t < seconds * 1000; t += frameMs)
        if (scale.frameEnded(frameMs) && drops) ++*drops;
}

TEST(RenderScaleTest, SavedOrGivenValuesStandForAShareOrForAutomatic) {
    const struct {
        float value, share;
    } cases[] = {{0, 0}, {-1, 0}, {NAN, 0}, {INFINITY, 0}, {1.5f, 0}, {1, 1}, {0.75f, 0.75f}, {0.2f, RenderScale::kFloor}};
    for (const auto& c : cases) EXPECT_EQ(RenderScale::chosenShare(c.value), c.share) << c.value;
}

TEST(RenderScaleTest, AutomaticDropsAStepAfterEachSlowWindowAndStopsAtTheFloor) {
    RenderScale scale;
    ASSERT_TRUE(scale.automatic());
    EXPECT_EQ(scale.scale(), 1.0f);
    run(scale, 10, 5);
    EXPECT_EQ(scale.scale(), 1.0f) << "fast frames keep full size";
    run(scale, 16.7, 5);
    EXPECT_EQ(scale.scale(), 1.0f) << "a window held to the display's 60 Hz is not slow";

    int drops = 0;
    run(scale, 40, RenderScale::kWindowSeconds * 1.01, &drops);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(scale.scale(), RenderScale::kSteps[1]);
    run(scale, 40, 30, &drops);
    EXPECT_EQ(scale.scale(), RenderScale::kFloor);
    EXPECT_EQ(drops, static_cast<int>(std::size(RenderScale::kSteps)) - 1) << "one step a window, then no lower";
}

TEST(RenderScaleTest, OneHitchIsNotASlowWindow) {
    RenderScale scale;
    scale.frameEnded(400);
    run(scale, 10, 3);
    EXPECT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScaleTest, AChosenShareStaysWhateverTheFrameTime) {
    RenderScale scale(0.7f);
    EXPECT_FALSE(scale.automatic());
    run(scale, 100, 10);
    EXPECT_EQ(scale.scale(), 0.7f);
}

}  // namespace
}  // namespace tsim::gl
