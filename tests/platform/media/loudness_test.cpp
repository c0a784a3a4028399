#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/media/Loudness.h"

namespace tsim {
namespace {

constexpr int kRate = 48000;

// Interleaved stereo: a sine of `amplitude` on each side that is switched on, for `seconds`.
std::vector<float> sine(double seconds, double amplitude, double hz, bool left = true, bool right = true) {
    std::vector<float> out;
    const size_t frames = static_cast<size_t>(seconds * kRate);
    out.reserve(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const float v = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * static_cast<double>(i) / kRate));
        out.push_back(left ? v : 0.0f);
        out.push_back(right ? v : 0.0f);
    }
    return out;
}

std::vector<float> joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Loudness, SteadyTonesMeasureAsTheStandardSays) {
    // A 1 kHz tone at full scale on one front channel reads -3.01 LUFS; the K-weighting is
    // near 0 dB there, so both channels add 3 dB and each 20 dB of level is 20 LU.
    struct Case {
        double amplitude;
        bool bothSides;
        double hz;
        double lufs;
        double tolerance;
    } cases[] = {
        {1.0, false, 997, -3.01, 0.1},
        {0.1, false, 997, -23.01, 0.1},
        {0.1, true, 997, -20.0, 0.1},
        {0.01, true, 997, -40.0, 0.1},
        // The weighting lifts the treble by about 4 dB and all but ignores the lowest bass.
        {0.1, true, 8000, -16.7, 0.3},
        {0.1, true, 20, -34.0, 3.0},
    };
    for (const Case& c : cases) {
        const double got = integratedLoudness(sine(5, c.amplitude, c.hz, true, c.bothSides), 2, kRate);
        EXPECT_NEAR(got, c.lufs, c.tolerance) << c.amplitude << " at " << c.hz << " Hz, both sides " << c.bothSides;
    }
}

TEST(Loudness, GatesLeaveOutSilenceAndQuietPassages) {
    const auto loud = sine(5, 0.1, 997);
    // Silence is below the absolute gate: it does not pull the figure down.
    EXPECT_NEAR(integratedLoudness(joined(loud, std::vector<float>(kRate * 2 * 10, 0.0f)), 2, kRate), -20.0, 0.2);
    // 30 dB quieter is below the relative gate: it counts for nothing either.
    EXPECT_NEAR(integratedLoudness(joined(loud, sine(10, 0.00316, 997)), 2, kRate), -20.0, 0.2);
    // 6 dB quieter passes both gates and lowers the mean.
    const double withHalf = integratedLoudness(joined(loud, sine(5, 0.05, 997)), 2, kRate);
    EXPECT_LT(withHalf, -21.0);
    EXPECT_GT(withHalf, -25.0);
}

TEST(Loudness, NothingToMeasureIsMinusInfinity) {
    EXPECT_EQ(integratedLoudness(std::vector<float>(kRate * 2 * 3, 0.0f), 2, kRate), -INFINITY);
    EXPECT_EQ(integratedLoudness(sine(0.3, 0.5, 997), 2, kRate), -INFINITY);  // shorter than a block
    EXPECT_EQ(integratedLoudness(sine(3, 0.5, 997), 0, kRate), -INFINITY);
}

}  // namespace
}  // namespace tsim
