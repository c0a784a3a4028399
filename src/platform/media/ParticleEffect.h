#pragma once
// A particle effect (rain, coin bursts) as data: what it emits and whether it is playing.
// The renderer draws the particles from these values and the effect's time, so the same
// time always shows the same particles. Time is game time: a paused game freezes the effect.
//
// Play starts an effect that is not playing (a playing one carries on); Stop ends emission at
// once and lets the particles in flight live out their lifetime. A one-time effect (not
// looping) emits for `duration` and stops playing when its last particle dies. Deactivating
// the object clears the effect; playOnAwake plays it each time it is enabled.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace tsim {

class ParticleEffect : public Behaviour {
    TSIM_TYPE(ParticleEffect, Behaviour)
public:
    static void describe(TypeInfo& t);

    bool playOnAwake = false;
    bool looping = true;
    float duration = 1;       // seconds of emission for a one-time effect
    float emissionRate = 10;  // particles per second
    int burstCount = 0;       // particles at once when it starts
    int maxParticles = 500;
    float lifetime = 1;       // seconds
    float startSpeed = 1;     // metres per second along the object's +Z
    float startSize = 0.1f;   // metres
    Color startColor{1, 1, 1, 1};
    float gravity = 0;        // metres per second squared, downward
    Vec3 shapeSize{0, 0, 0};  // a box the particles start in (all zero: a point)

    void Play();
    void Stop();
    void Clear();  // removes the particles in flight too
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Playing, or particles are still in flight after it stopped.
    bool isAlive() const;

    double time() const { return time_; }  // seconds since the last Play
    // When emission ended, in the effect's time; negative while it emits or before it ever played.
    double emissionEndTime() const { return emissionEnd_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float safeLifetime() const;

    bool playing_ = false;
    bool emitting_ = false;
    bool cleared_ = true;
    double time_ = 0;
    double emissionEnd_ = -1;
    unsigned long long startedFrame_ = 0;
};

}  // namespace tsim
