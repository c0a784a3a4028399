/*
 * Turns a source's value() into integer and float ranges, implements the seeded generator, and
 * forwards the static Random calls to the source held by the current engine.
 */
#include "platform/core/Random.h"

#include <chrono>

#include "platform/core/Engine.h"

namespace tsim {

int RandomSource::range(int lo, int hi) {
    if (hi <= lo) return lo;
    int v = lo + static_cast<int>(value() * static_cast<float>(hi - lo));
    // A range wider than 24 bits can round up when converted to float, so the result is held below
    // hi.
    return v >= hi ? hi - 1 : v;
}

float RandomSource::range(float lo, float hi) { return lo + (hi - lo) * value(); }

uint64_t SeededRandom::clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Mixed so that two starts a nanosecond apart still begin far apart in the sequence.
    uint64_t z = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + kFixedSeed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float SeededRandom::value() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const uint64_t r = state_ * 2685821657736338717ull;
    // The top 24 bits fit a float exactly, so the largest result is just under 1 and does not
    // round up to it.
    return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

float Random::value() { return Engine::current().random().value(); }
int Random::Range(int lo, int hi) { return Engine::current().random().range(lo, hi); }
float Random::Range(float lo, float hi) { return Engine::current().random().range(lo, hi); }

}  // namespace tsim
