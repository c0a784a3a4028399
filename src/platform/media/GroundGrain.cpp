#include "platform/media/GroundGrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/HashMix.h"

namespace tsim {

namespace {

// 0..1, fixed for a lattice point of a grid `period` points a side (it wraps, so the picture tiles).
float lattice(int i, int k, int period, std::uint32_t salt) {
    i = ((i % period) + period) % period;
    k = ((k % period) + period) % period;
    return static_cast<float>(hashMix(static_cast<std::uint32_t>(i) * 0x85ebca6bu ^ hashMix(static_cast<std::uint32_t>(k) ^ salt)) & 0xFFFF) /
           65535.0f;
}

// Smooth value noise over the picture (u, v in 0..1) with `period` cells a side: 0..1.
float smoothNoise(float u, float v, int period, std::uint32_t salt) {
    const float x = u * static_cast<float>(period), z = v * static_cast<float>(period);
    const int i = static_cast<int>(std::floor(x)), k = static_cast<int>(std::floor(z));
    const float tx = x - static_cast<float>(i), tz = z - static_cast<float>(k);
    const float sx = tx * tx * (3 - 2 * tx), sz = tz * tz * (3 - 2 * tz);
    const float a = lattice(i, k, period, salt) + (lattice(i + 1, k, period, salt) - lattice(i, k, period, salt)) * sx;
    const float b = lattice(i, k + 1, period, salt) + (lattice(i + 1, k + 1, period, salt) - lattice(i, k + 1, period, salt)) * sx;
    return a + (b - a) * sz;
}

// Soil and grass: soft blotches, finer tufts, and a speck per texel.
float soil(int x, int y, int side) {
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side), v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side);
    const float blotches = smoothNoise(u, v, 4, 11), tufts = smoothNoise(u, v, 24, 12);
    const float speck = lattice(x, y, side, 13);
    return 0.35f * blotches + 0.35f * tufts + 0.3f * speck;
}

// Stones: cells of jittered centres, each pebble its own shade, darker towards its edge.
float stones(int x, int y, int side) {
    const int cells = std::max(1, side / 6);
    const float cell = static_cast<float>(side) / static_cast<float>(cells);
    const float px = (static_cast<float>(x) + 0.5f) / cell, py = (static_cast<float>(y) + 0.5f) / cell;
    const int ci = static_cast<int>(std::floor(px)), ck = static_cast<int>(std::floor(py));
    float nearest = 1e9f, second = 1e9f, shade = 0.5f;
    for (int dk = -1; dk <= 1; ++dk)
        for (int di = -1; di <= 1; ++di) {
            const int i = ci + di, k = ck + dk;
            const float cx = static_cast<float>(i) + 0.2f + 0.6f * lattice(i, k, cells, 21);
            const float cz = static_cast<float>(k) + 0.2f + 0.6f * lattice(i, k, cells, 22);
            const float d = std::hypot(px - cx, py - cz);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                shade = lattice(i, k, cells, 23);
            } else if (d < second) {
                second = d;
            }
        }
    const float gap = std::clamp((second - nearest) * 3.0f, 0.0f, 1.0f);  // 0 on the line between two stones
    return (0.25f + 0.75f * shade) * (0.35f + 0.65f * gap);
}

}  // namespace

std::vector<std::uint8_t> GroundGrain::picture(int side) {
    side = std::max(side, 1);
    std::vector<float> a(static_cast<size_t>(side) * side), b(a.size());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            a[static_cast<size_t>(y) * side + x] = soil(x, y, side);
            b[static_cast<size_t>(y) * side + x] = stones(x, y, side);
        }
    // Each channel stretched round the middle: its mean at 128, most of it within 40..216.
    auto byte = [](const std::vector<float>& c, size_t i, float mean, float spread) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(128 + (c[i] - mean) / spread * 88, 0.0f, 255.0f)));
    };
    auto stats = [](const std::vector<float>& c) {
        double sum = 0, squares = 0;
        for (float v : c) sum += v, squares += static_cast<double>(v) * v;
        const double mean = sum / static_cast<double>(c.size());
        const double deviation = std::sqrt(std::max(0.0, squares / static_cast<double>(c.size()) - mean * mean));
        return std::pair(static_cast<float>(mean), std::max(1e-4f, 2 * static_cast<float>(deviation)));
    };
    const auto [meanA, spreadA] = stats(a);
    const auto [meanB, spreadB] = stats(b);
    std::vector<std::uint8_t> out(2 * a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        out[2 * i] = byte(a, i, meanA, spreadA);
        out[2 * i + 1] = byte(b, i, meanB, spreadB);
    }
    return out;
}

}  // namespace tsim
