/*
 * Checks which particle streaks a rain effect shows at a given moment. The fixture sets up the
 * effect in a test world; tests play it, run the world's clock, and call sample(), which hands the
 * effect and its current world matrix to the sampler. Expected counts and positions follow from
 * the rate, lifetime, speed and gravity.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backends/gl/ParticleSampler.h"
#include "platform/backends/gl/WorldMatrix.h"
#include "platform/core/Transform.h"
#include "platform/media/ParticleEffect.h"
#include "support/TestWorld.h"

namespace tsim::gl {
namespace {

class ParticleSamplerTest : public ::testing::Test {
protected:
    ParticleSamplerTest() {
        rain = world.add<ParticleEffect>("Rain");
        rain->emissionRate = 100;
        rain->lifetime = 0.5f;
        rain->startSpeed = 10;
        rain->maxParticles = 1000;
        rain->shapeSize = {4, 4, 0};  // the box is the effect's own: flat across its +Z
        rain->gameObject().transform().setPosition({0, 20, 0});
        rain->gameObject().transform().setEulerAngles({90, 0, 0});  // +Z points down
    }
    std::vector<ParticleStreak> sample() {
        std::vector<ParticleStreak> out;
        ParticleSampler::sample(*rain, worldMatrix(rain->transform()), out);
        return out;
    }
    test::TestWorld world;
    ParticleEffect* rain = nullptr;
};

TEST_F(ParticleSamplerTest, ASteadyEffectShowsRateTimesLifetimeParticlesFallingInsideItsBox) {
    EXPECT_TRUE(sample().empty()) << "not playing yet";
    rain->Play();
    // Four lifetimes, long enough for the number alive to settle at 100 * 0.5 = 50, far below the
    // limit of 1000.
    world.runFor(2.0);
    const auto streaks = sample();
    EXPECT_NEAR(static_cast<double>(streaks.size()), 50.0, 1.0);
    for (const ParticleStreak& s : streaks) {
        // The turned box lies level, so its 4 by 4 extent reaches 2 to either side in x and z.
        EXPECT_LE(std::abs(s.head.x), 2.0f + 1e-3f);
        EXPECT_LE(std::abs(s.head.z), 2.0f + 1e-3f);
        EXPECT_LE(s.head.y, 20.0f + 1e-3f);
        // At speed 10 for at most 0.5 s a particle falls 5, from 20 to 15.
        EXPECT_GE(s.head.y, 20.0f - 10.0f * 0.5f - 1e-3f);
        EXPECT_GT(s.tail.y, s.head.y) << "the streak trails above its falling head";
    }
}

TEST_F(ParticleSamplerTest, TheSameTimeShowsTheSameParticles) {
    rain->Play();
    world.runFor(1.0);
    const auto first = sample();
    const auto again = sample();
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].head, again[i].head);
    // With the time scale at 0 the steps no longer advance game time, so the picture must not
    // change.
    world.engine.time().timeScale = 0;
    world.step(10);
    const auto paused = sample();
    ASSERT_EQ(paused.size(), first.size());
    EXPECT_EQ(paused[0].head, first[0].head) << "a paused game shows a still picture";
}

TEST_F(ParticleSamplerTest, StoppedEffectsEmptyAfterALifetimeAndLimitsHold) {
    rain->maxParticles = 10;
    rain->Play();
    world.runFor(1.0);
    // Rate and lifetime ask for 50 particles; the limit cuts them to 10.
    EXPECT_EQ(sample().size(), 10u);
    rain->Stop();
    world.runFor(0.25);
    EXPECT_LE(sample().size(), 10u);
    // Now 0.65 s after the stop, past the 0.5 s lifetime of the last particle.
    world.runFor(0.4);
    EXPECT_TRUE(sample().empty());
}

TEST_F(ParticleSamplerTest, BurstsAndGravity) {
    // With no steady rate and no looping, the eight burst particles are all there is, and their 2
    // s lifetime outlasts the run.
    rain->emissionRate = 0;
    rain->burstCount = 8;
    rain->looping = false;
    rain->duration = 0.1f;
    rain->gravity = 9.8f;
    rain->startSpeed = 0;
    rain->lifetime = 2;
    rain->Play();
    world.runFor(1.0);
    const auto streaks = sample();
    ASSERT_EQ(streaks.size(), 8u);
    // A fall from rest for 1 s covers 4.9; the margin of 0.3 allows for a frame's difference in
    // age, about 0.16 at 60 frames a second.
    for (const ParticleStreak& s : streaks) EXPECT_NEAR(s.head.y, 20.0f - 0.5f * 9.8f * 1.0f, 0.3f);
}

}  // namespace
}  // namespace tsim::gl
