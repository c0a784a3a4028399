// sound-picture IN.wav OUT.png: draws a recording as a picture to look at: its spectrum over
// time (log frequency 30 Hz .. 11 kHz upwards, time to the right, brighter is louder) under a
// strip of its short-term loudness, and prints the figures the tests hold it to (integrated
// loudness, peak, length).
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "../PngFile.h"
#include "platform/media/Loudness.h"
#include "platform/media/WavFile.h"

namespace {

using Complex = std::complex<double>;

void fft(std::vector<Complex>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const Complex w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            Complex wk = 1;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                const Complex u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Dark blue through red to yellow-white.
void colour(double v, uint8_t* px) {
    v = std::clamp(v, 0.0, 1.0);
    v = v * v;  // most of a mix lies in the lower half of the range: spread it out
    px[0] = static_cast<uint8_t>(255 * std::clamp(v * 2.4 - 0.2, 0.0, 1.0));
    px[1] = static_cast<uint8_t>(255 * std::clamp(v * 2.2 - 1.1, 0.0, 1.0));
    px[2] = static_cast<uint8_t>(255 * std::clamp(0.15 + v * 2.0 - std::max(0.0, v * 4 - 2.0), 0.0, 1.0));
    px[3] = 255;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-picture IN.wav OUT.png\n");
        return 2;
    }
    std::string problem;
    const auto wav = tsim::WavFile::read(argv[1], problem);
    if (!wav) return std::fprintf(stderr, "sound-picture: %s\n", problem.c_str()), 1;
    const int channels = wav->channels, rate = wav->sampleRate;
    const size_t frames = wav->samples.size() / static_cast<size_t>(channels);
    std::vector<double> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        double s = 0;
        for (int c = 0; c < channels; ++c) s += wav->samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        mono[i] = s / channels;
    }

    const int width = 1400, strip = 90, height = 480, total = strip + height;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * total * 4, 0);
    const size_t window = 4096;
    const double lo = std::log(30.0), hi = std::log(std::min(11000.0, rate / 2.0));
    std::vector<double> hann(window);
    for (size_t i = 0; i < window; ++i) hann[i] = 0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / (window - 1));
    for (int x = 0; x < width; ++x) {
        const size_t centre = static_cast<size_t>(static_cast<double>(x) / width * static_cast<double>(frames));
        std::vector<Complex> a(window);
        double energy = 0;
        for (size_t i = 0; i < window; ++i) {
            const long k = static_cast<long>(centre) - static_cast<long>(window / 2) + static_cast<long>(i);
            const double s = k >= 0 && static_cast<size_t>(k) < frames ? mono[static_cast<size_t>(k)] : 0;
            a[i] = s * hann[i];
            energy += s * s;
        }
        fft(a);
        for (int y = 0; y < height; ++y) {
            const double f = std::exp(lo + (hi - lo) * (height - 1 - y) / (height - 1));
            const size_t bin = std::min(window / 2 - 1, static_cast<size_t>(f * window / rate));
            const double db = 20 * std::log10(std::abs(a[bin]) / (window / 4) + 1e-9);
            colour((db + 100) / 95, &rgba[(static_cast<size_t>(strip + y) * width + static_cast<size_t>(x)) * 4]);
        }
        // The loudness strip: the level of this slice from -60 dBFS (bottom) to 0 (top).
        const double level = 10 * std::log10(energy / window + 1e-12);
        const int bar = static_cast<int>(std::clamp((level + 60) / 60, 0.0, 1.0) * (strip - 4));
        for (int y = 0; y < strip; ++y) {
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4];
            const bool on = strip - 2 - y < bar;
            px[0] = on ? 120 : 20, px[1] = on ? 220 : 20, px[2] = on ? 140 : 30, px[3] = 255;
        }
    }
    // Octave lines (marked in white dots) at 62.5 Hz .. 8 kHz.
    for (double f = 62.5; f < 11000; f *= 2) {
        const int y = strip + static_cast<int>((hi - std::log(f)) / (hi - lo) * (height - 1));
        for (int x = 0; x < width; x += 6) {
            uint8_t* px = &rgba[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 4];
            px[0] = px[1] = px[2] = 255;
        }
    }
    if (!tsim::writePng(argv[2], width, total, rgba)) return std::fprintf(stderr, "sound-picture: cannot write %s\n", argv[2]), 1;
    std::printf("%s: %.1f s, integrated loudness %.1f LUFS, peak %.3f; octave lines at 62.5 Hz .. 8 kHz\n", argv[1],
                wav->seconds(), tsim::integratedLoudness(wav->samples, channels, rate), tsim::samplePeak(wav->samples));
    return 0;
}
