/*
 * Works out where an effect's particles are at its current time directly from their number and
 * birth time, keeping nothing between frames. The same effect state and matrix therefore give the
 * same streaks. Particles born at a steady rate are tried first, then the burst, both under one
 * limit, and the results are appended to the caller's list.
 */
#include "platform/backends/gl/ParticleSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>

#include "platform/media/ParticleEffect.h"

namespace tsim::gl {

namespace {

// The SplitMix64 step: neighbouring ids come out with unrelated bits, and the unsigned overflow is
// intended wrapping.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Three numbers in -0.5..0.5 that belong to particle `id`.
Vec3 spread(uint64_t id) {
    const uint64_t h = mix(id);
    // Shifts of 0, 21 and 42 take three separate groups of 20 bits, so the axes do not share bits.
    auto part = [&](int shift) { return static_cast<float>((h >> shift) & 0xFFFFF) / static_cast<float>(0xFFFFF) - 0.5f; };
    return {part(0), part(21), part(42)};
}

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void ParticleSampler::sample(const ParticleEffect& e, const glm::mat4& world, std::vector<ParticleStreak>& out) {
    if (!e.isAlive()) return;
    const double t = e.time();
    const double lifetime = std::max(0.0f, finiteOr(e.lifetime, 0));
    const double rate = std::max(0.0f, finiteOr(e.emissionRate, 0));
    if (lifetime <= 0) return;
    // A negative end time means emission is still running, so births go on up to now.
    const double emitEnd = e.emissionEndTime() >= 0 ? e.emissionEndTime() : t;
    const int limit = std::clamp(e.maxParticles, 0, kDrawLimit);
    const Vec3 box = e.shapeSize;
    const float speed = finiteOr(e.startSpeed, 0);
    const float gravity = finiteOr(e.gravity, 0);
    const float size = std::max(0.01f, finiteOr(e.startSize, 0.1f));
    // The tiny offset avoids dividing by zero when the matrix flattens local Z; forwardScale is
    // then 0 and removes the launch speed.
    const Vec3 forward = glm::normalize(Vec3(world * glm::vec4(0, 0, 1, 0)) + Vec3(0, 0, 1e-9f));
    const float forwardScale = glm::length(Vec3(world * glm::vec4(0, 0, 1, 0)));

    auto emit = [&](uint64_t id, double born) {
        const float age = static_cast<float>(t - born);
        if (age < 0 || age >= lifetime) return;
        const Vec3 start = Vec3(world * glm::vec4(spread(id) * box, 1.0f));
        const Vec3 velocity = forward * speed * forwardScale + Vec3(0, -gravity * age, 0);
        const Vec3 head = start + forward * speed * forwardScale * age + Vec3(0, -0.5f * gravity * age * age, 0);
        const float v = glm::length(velocity);
        // A streak as long as the distance covered in a thirtieth of a second, never shorter than the particle.
        const float length = std::max(size, v / 30.0f);
        // A particle at rest has no direction, so its streak is drawn upright.
        const Vec3 back = v > 1e-6f ? velocity / v : Vec3(0, 1, 0);
        out.push_back({head, head - back * length, e.startColor});
    };

    int drawn = 0;
    if (rate > 0) {
        // Newest first, so a limit keeps the particles most recently born.
        const int64_t last = static_cast<int64_t>(std::floor(std::max(0.0, std::min(t, emitEnd - 1e-9)) * rate));
        // With rate 10, lifetime 2 and 5 seconds of ongoing emission, k runs from 49 down to 30;
        // number 30 is exactly 2 seconds old and emit rejects it. Rejected ones still count
        // towards the limit.
        const int64_t first = std::max<int64_t>(0, static_cast<int64_t>(std::floor((t - lifetime) * rate)));
        for (int64_t k = last; k >= first && drawn < limit; --k, ++drawn) emit(static_cast<uint64_t>(k) * 2 + 1, k / rate);
    }
    // Burst particles are all born at time 0 and use even ids, the steady ones odd, so the two
    // never share a starting offset.
    for (int k = 0; k < e.burstCount && drawn < limit; ++k, ++drawn) emit(static_cast<uint64_t>(k) * 2, 0.0);
}

}  // namespace tsim::gl
