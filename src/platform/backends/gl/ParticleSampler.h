#pragma once
// Where the particles of an effect are at the effect's current time. Particles are not
// simulated step by step: particle k is born at k / emissionRate (a burst's at time 0), starts
// at a place in the effect's box picked from k alone and flies along the effect's +Z, falling
// under gravity, so the same time always shows the same particles (and a paused game shows
// a still picture). Each particle is a streak from its tail to its head, in world space.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace tsim {
class ParticleEffect;
}

namespace tsim::gl {

struct ParticleStreak {
    Vec3 head;
    Vec3 tail;
    Color color;
};

class ParticleSampler {
public:
    // The most particles drawn for one effect, whatever maxParticles says.
    static constexpr int kDrawLimit = 4000;

    // Appends the live particles of the effect placed by `world`.
    static void sample(const ParticleEffect& effect, const glm::mat4& world, std::vector<ParticleStreak>& out);
};

}  // namespace tsim::gl
