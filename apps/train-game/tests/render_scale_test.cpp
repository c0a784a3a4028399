/*
 * Checks how the picture's size and smoothing are chosen from measured frame times. A simulated
 * GPU answers with a time for the current scale and sample count, run() feeds it to frameEnded(),
 * and the next frame is timed at whatever rung that left. An automatic scale may step down, or
 * take a step back when it did not help; a share chosen by the player stays put.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include "platform/backends/gl/RenderScale.h"

namespace tsim::gl {
namespace {

// A GPU whose frame time follows the rung it is drawing on, for about this many seconds.
// Returns how many times the rung changed.
int run(RenderScale& scale, const std::function<double(const RenderScale&)>& frameMs, double seconds) {
    int changes = 0;
    // Time is counted in milliseconds of simulated frames, so no real waiting is involved and the
    // last frame may run past the end.
    for (double t = 0; t < seconds * 1000;) {
        const double ms = frameMs(scale);
        t += ms;
        if (scale.frameEnded(ms)) ++changes;
    }
    return changes;
}

std::function<double(const RenderScale&)> fixed(double ms) {
    return [ms](const RenderScale&) { return ms; };
}

// Fill-bound: the time goes with the pixels drawn, smoothing costs twice as much.
std::function<double(const RenderScale&)> fillBound(double fullSizeMs) {
    return [fullSizeMs](const RenderScale& s) { return fullSizeMs * s.scale() * s.scale() * (s.samples() ? 2 : 1); };
}

TEST(RenderScaleTest, SavedOrGivenValuesStandForAShareOrForAutomatic) {
    const struct {
        // Zero, negative, non-finite and above-one values give 0, which means automatic; a share
        // below the floor is raised to it.
        float value, share;
    } cases[] = {{0, 0}, {-1, 0}, {NAN, 0}, {INFINITY, 0}, {1.5f, 0}, {1, 1}, {0.75f, 0.75f}, {0.2f, RenderScale::kFloor}};
    for (const auto& c : cases) EXPECT_EQ(RenderScale::chosenShare(c.value), c.share) << c.value;
}

TEST(RenderScaleTest, FastFramesKeepTheSmoothedFullSizePicture) {
    for (double ms : {10.0, 16.7}) {  // 16.7: a window held to the display's 60 Hz is not slow
        RenderScale scale;
        ASSERT_TRUE(scale.automatic());
        EXPECT_EQ(run(scale, fixed(ms), 5), 0) << ms;
        EXPECT_EQ(scale.scale(), 1.0f);
        EXPECT_EQ(scale.samples(), RenderScale::kSmoothSamples);
    }
}

TEST(RenderScaleTest, ASlowGpuLosesSmoothingFirstThenAStepAWindowDownToTheFloor) {
    RenderScale scale;
    // 400 ms while smoothed and 200 ms without, still slow at each rung, so nothing stops the
    // descent before the floor.
    auto gpu = fillBound(200);
    // Slightly more than one window, enough for one decision and too short for a second.
    EXPECT_EQ(run(scale, gpu, RenderScale::kWindowSeconds * 1.01), 1);
    EXPECT_EQ(scale.scale(), 1.0f) << "full size kept while smoothing goes";
    EXPECT_EQ(scale.samples(), 0);
    // The starting rung and the one already taken do not count as changes, hence the 2 taken off
    // the ladder's length.
    EXPECT_EQ(run(scale, gpu, 60), static_cast<int>(std::size(RenderScale::kLadder)) - 2) << "one rung a window, then no lower";
    EXPECT_EQ(scale.scale(), RenderScale::kFloor);
    EXPECT_EQ(scale.samples(), 0);
}

TEST(RenderScaleTest, AGpuFastEnoughPartWayDownStopsThere) {
    RenderScale scale;
    run(scale, fillBound(28), 20);  // 28 ms at full size: 0.85 of the size gives 20 ms, 0.7 gives 13.7
    EXPECT_EQ(scale.scale(), 0.7f);
    EXPECT_EQ(scale.samples(), 0);
    EXPECT_EQ(run(scale, fixed(5), 10), 0) << "never climbs back once fast";
}

TEST(RenderScaleTest, AStepThatDoesNotMakeFramesFasterIsTakenBackAndTheChoiceStays) {
    RenderScale scale;
    // The first window steps down; the second finds frames still at 40 ms and steps back, since
    // the time does not depend on the pixels.
    EXPECT_EQ(run(scale, fixed(40), RenderScale::kWindowSeconds * 2.02), 2) << "down, and back up";
    EXPECT_EQ(scale.scale(), 1.0f);
    EXPECT_EQ(scale.samples(), RenderScale::kSmoothSamples);
    EXPECT_EQ(run(scale, fixed(40), 10), 0);
}

// Smoothed, every `every`-th frame takes `slowMs` and the others `fastMs`; unsmoothed, all are fast.
std::function<double(const RenderScale&)> everyNth(int every, double fastMs, double slowMs) {
    // Shared, because copies of the std::function must go on counting the same frames.
    auto frame = std::make_shared<int>(0);
    // The count goes up before samples() is asked, so unsmoothed frames are counted too.
    return [=](const RenderScale& s) { return ++*frame % every == 0 && s.samples() > 0 ? slowMs : fastMs; };
}

TEST(RenderScaleTest, AWindowIsSlowWhenMoreThanOneFrameInTenIs) {
    const struct {
        const char* gpu;
        std::function<double(const RenderScale&)> frameMs;
        bool stepsDown;
    } cases[] = {
        {"one frame in five late, the median fast", everyNth(5, 12, 24), true},
        {"one frame in three late", everyNth(3, 14, 20), true},
        {"a missed vsync one frame in twenty", everyNth(20, 16.7, 33.3), false},
        {"a hitch a second", everyNth(60, 10, 150), false},
    };
    for (const auto& c : cases) {
        RenderScale scale;
        run(scale, c.frameMs, 3);
        EXPECT_EQ(scale.samples() == 0, c.stepsDown) << c.gpu;
    }
}

TEST(RenderScaleTest, OneHitchIsNotASlowWindow) {
    RenderScale scale;
    // The first frame the scale sees is the long one; the fast frames after it must outweigh it.
    scale.frameEnded(400);
    run(scale, fixed(10), 3);
    EXPECT_EQ(scale.samples(), RenderScale::kSmoothSamples);
}

TEST(RenderScaleTest, SmoothingJudgedAtLoadNotToFitIsLeftOutBeforePlay) {
    const struct {
        float chosen;
        bool fits;
        int samples;
    } cases[] = {
        {0, false, 0},
        {0, true, RenderScale::kSmoothSamples},
        {0.75f, false, RenderScale::kSmoothSamples},  // the player's choice is kept whatever the time
    };
    for (const auto& c : cases) {
        // A chosen value of 0 makes the scale automatic, and there alone the load-time verdict may
        // remove smoothing.
        RenderScale scale(c.chosen);
        scale.judgedSmoothingAtLoad(c.fits);
        EXPECT_EQ(scale.samples(), c.samples) << c.chosen << " " << c.fits;
        EXPECT_EQ(scale.scale(), c.chosen > 0 ? c.chosen : 1.0f) << "full size kept";
    }
    // A 60 Hz frame lasts 16.7 ms and three quarters of it is 12.5 ms, so 12 fits and 15 does not.
    EXPECT_TRUE(RenderScale::smoothingFits(12) && !RenderScale::smoothingFits(15)) << "a quarter of a 60 Hz frame left";
    EXPECT_TRUE(RenderScale::roomForSmoothing(6) && !RenderScale::roomForSmoothing(8)) << "half of a smoothed frame's time";
    // Comparisons with NaN are false, so the checks have to ask whether the time is low enough,
    // not whether it is too high.
    EXPECT_FALSE(RenderScale::smoothingFits(NAN) || RenderScale::roomForSmoothing(NAN)) << "no measure is no proof";
}

TEST(RenderScaleTest, AChosenShareStaysWhateverTheFrameTime) {
    RenderScale scale(0.7f);
    EXPECT_FALSE(scale.automatic());
    // Ten seconds at 100 ms would bring an automatic scale to a decision many times over.
    run(scale, fixed(100), 10);
    EXPECT_EQ(scale.scale(), 0.7f);
    EXPECT_EQ(scale.samples(), RenderScale::kSmoothSamples) << "a chosen share is drawn smoothed";
}

}  // namespace
}  // namespace tsim::gl
