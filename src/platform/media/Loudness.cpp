#include "platform/media/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tsim {

namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for any sample rate from the analogue
// prototypes the standard's 48 kHz coefficients come from.
Biquad headShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                  2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad lowCut(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return Biquad{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toLufs(double power) { return -0.691 + 10.0 * std::log10(power); }

}  // namespace

double integratedLoudness(const std::vector<float>& interleaved, int channels, int sampleRate) {
    const double none = -std::numeric_limits<double>::infinity();
    if (channels < 1 || sampleRate < 1) return none;
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    const size_t step = static_cast<size_t>(sampleRate) / 10;  // 100 ms
    if (step == 0 || frames < 4 * step) return none;

    // Squares of the weighted signal, summed over the channels, per 100 ms step.
    std::vector<double> stepPower(frames / step, 0.0);
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = headShelf(sampleRate), cut = lowCut(sampleRate);
        for (size_t i = 0; i < stepPower.size() * step; ++i) {
            const double y = cut.run(shelf.run(interleaved[i * static_cast<size_t>(channels) + static_cast<size_t>(c)]));
            stepPower[i / step] += y * y;
        }
    }
    std::vector<double> blocks;  // mean square of each 400 ms block
    for (size_t j = 0; j + 4 <= stepPower.size(); ++j)
        blocks.push_back((stepPower[j] + stepPower[j + 1] + stepPower[j + 2] + stepPower[j + 3]) / (4.0 * step));

    auto gatedMean = [&](double threshold) {
        double sum = 0;
        size_t n = 0;
        for (double z : blocks)
            if (z > 0 && toLufs(z) > threshold) sum += z, ++n;
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0) return none;
    const double relative = gatedMean(std::max(-70.0, toLufs(absolute) - 10.0));
    return relative > 0 ? toLufs(relative) : none;
}

float samplePeak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace tsim
