/*
 * Runs the clock and the play state of an effect; no particle is stored here. Play resets the
 * clock, Update advances it while the effect is alive, and Stop or the end of duration fixes
 * emissionEnd_, from which isAlive and Update work out when the last particle dies. A stopped
 * effect stays alive through that tail, whereas Clear cuts it short.
 */
#include "platform/media/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(ParticleEffect);

void ParticleEffect::describe(TypeInfo& t) {
    t.field("playOnAwake", &ParticleEffect::playOnAwake);
    t.field("looping", &ParticleEffect::looping);
    t.field("duration", &ParticleEffect::duration);
    t.field("emissionRate", &ParticleEffect::emissionRate);
    t.field("burstCount", &ParticleEffect::burstCount);
    t.field("maxParticles", &ParticleEffect::maxParticles);
    t.field("lifetime", &ParticleEffect::lifetime);
    t.field("startSpeed", &ParticleEffect::startSpeed);
    t.field("startSize", &ParticleEffect::startSize);
    t.field("startColor", &ParticleEffect::startColor);
    t.field("gravity", &ParticleEffect::gravity);
    t.field("shapeSize", &ParticleEffect::shapeSize);
    t.method("Play", &ParticleEffect::Play);
    t.method("Stop", &ParticleEffect::Stop);
}

float ParticleEffect::safeLifetime() const { return std::isfinite(lifetime) ? std::max(0.0f, lifetime) : 0.0f; }

void ParticleEffect::Play() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    cleared_ = false;
    time_ = 0;
    emissionEnd_ = -1;
    startedFrame_ = gameObject().engine().time().frameCount;
}

void ParticleEffect::Stop() {
    if (!playing_) return;
    playing_ = false;
    // Stopping in the tail keeps the earlier end. Stopped at 0.4 while emitting with lifetime 1,
    // the effect is alive until 1.4.
    if (emitting_) emissionEnd_ = time_;
    emitting_ = false;
}

void ParticleEffect::Clear() {
    Stop();
    cleared_ = true;
}

bool ParticleEffect::isAlive() const {
    if (playing_) return true;
    return !cleared_ && emissionEnd_ >= 0 && time_ < emissionEnd_ + safeLifetime();
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() { Clear(); }

void ParticleEffect::Update() {
    if (!isAlive()) return;
    // Started during this frame: it moves from the next one.
    if (playing_ && startedFrame_ == gameObject().engine().time().frameCount) return;
    time_ += Time::deltaTime();
    const double emitFor = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0;
    if (emitting_ && !looping && time_ >= emitFor) {
        emitting_ = false;
        // The planned end, not the frame's overshoot: with duration 1 and a step landing at 1.03,
        // emission ends at 1 and a lifetime of 1 ends play at 2.
        emissionEnd_ = emitFor;
    }
    if (playing_ && !emitting_ && time_ >= emissionEnd_ + safeLifetime()) playing_ = false;
}

}  // namespace tsim
