#pragma once
// Uniform random numbers. Tests replace the source with a scripted one.
#include <cstdint>
#include <memory>
#include <vector>

namespace tsim {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float value() = 0;  // in [0, 1)
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int range(int minInclusive, int maxExclusive);
    // A float in [min, max].
    virtual float range(float min, float max);
};

// A small, fast generator with a fixed seed by default, so headless runs and tests repeat
// exactly; a game that a player starts seeds it from the clock.
class SeededRandom : public RandomSource {
public:
    static constexpr uint64_t kFixedSeed = 0x9E3779B97F4A7C15ull;
    explicit SeededRandom(uint64_t seed = kFixedSeed) : state_(seed ? seed : 1) {}
    float value() override;

    // A seed that differs from one start of the program to the next.
    static uint64_t clockSeed();

private:
    uint64_t state_;
};

class Random {
public:
    static float value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float min, float max);
};

}  // namespace tsim
