#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/TypeInfo.h"
#include "platform/media/Camera.h"
#include "platform/media/ParticleEffect.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

TEST(MediaRegistryTest, ContentCanCreateEveryMediaComponentAndSetItsFields) {
    // These strings are the names that data refers to, so renaming a type or field in code without
    // its registered name makes this test fail.
    const std::pair<const char*, std::vector<const char*>> types[] = {
        {"AudioSource", {"clip", "loop", "volume", "pitch", "mute", "playOnAwake", "spatial"}},
        {"Animation", {"clip", "clips", "playAutomatically"}},
        {"ParticleEffect", {"playOnAwake", "looping", "emissionRate", "lifetime", "startColor", "shapeSize"}},
        {"Renderer", {"materials"}},
        {"MeshRenderer", {"materials", "mesh", "size", "segments"}},
        {"Camera", {"enabled", "depth", "fieldOfView", "nearClipPlane", "farClipPlane", "clearFlags", "backgroundColor"}},
        {"Light", {"type", "color", "intensity", "range"}},
        {"Glow", {"enabled", "color", "size"}},
    };
    test::TestWorld world;
    SceneObject* o = world.create("holder");
    for (const auto& [type, fields] : types) {
        SCOPED_TRACE(type);
        const TypeInfo* info = TypeRegistry::find(type);
        ASSERT_NE(info, nullptr);
        for (const char* field : fields) EXPECT_NE(info->findField(field), nullptr) << field;
        Component* made = o->AddComponent(type);
        ASSERT_NE(made, nullptr);
        // isA also accepts a subtype, so this asks for something usable as the named type, not for
        // an exact match.
        EXPECT_TRUE(made->typeInfo().isA(type));
    }
    for (const auto& [type, method] : {std::pair{"AudioSource", "Play"}, std::pair{"Animation", "Play"},
                                       std::pair{"Animation", "Stop"}, std::pair{"ParticleEffect", "Play"}})
        EXPECT_NE(TypeRegistry::find(type)->findMethod(method), nullptr) << type << "." << method;
}

TEST(CameraTest, TheMainCameraIsTheEnabledActiveOneOfHighestDepth) {
    test::TestWorld world;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* low = world.add<Camera>("low");
    auto* high = world.add<Camera>("high");
    auto* tie = world.add<Camera>("tie");
    low->depth = -1;
    // Depth is set after the cameras were added, so the choice has to follow the current values
    // and not those at creation.
    high->depth = 3;
    tie->depth = 3;
    EXPECT_EQ(Camera::main(), high);  // the first of a tie
    EXPECT_EQ(Camera::allCameras(world.engine), (std::vector<Camera*>{low, high, tie}));
    high->setEnabled(false);
    EXPECT_EQ(Camera::main(), tie);
    // A camera drops out either by being disabled itself, as above, or by its object being
    // inactive. What remains is the lowest one, whose negative depth does not rule it out.
    tie->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), low);
}

TEST(CameraTest, NonsenseProjectionValuesAreMadeDrawable) {
    test::TestWorld world;
    auto* c = world.add<Camera>("eye");
    c->fieldOfView = 500;
    c->nearClipPlane = -1;
    c->farClipPlane = -5;
    // A field of view of 500 is cut to 179 degrees. The negative near plane must come out
    // positive, and the far plane must end up beyond it.
    EXPECT_FLOAT_EQ(c->effectiveFieldOfView(), 179);
    EXPECT_GT(c->effectiveNear(), 0);
    EXPECT_GT(c->effectiveFar(), c->effectiveNear());
}

// A camera fitted to a shape keeps its view's width on narrower screens, opening up and down
// (its field of view's half-width on the image plane stays), and leaves wider ones alone.
TEST(CameraTest, AFittedViewKeepsItsWidthOnNarrowerScreens) {
    test::TestWorld world;
    auto* c = world.add<Camera>("eye");
    c->fieldOfView = 60;
    struct Case {
        const char* what;
        float fit, aspect, expected;
    };
    const float fitted = 2 * std::atan(std::tan(30 * 3.14159265f / 180) * (16.0f / 9) / (4.0f / 3)) * 180 / 3.14159265f;
    const Case cases[] = {{"unfitted holds", 0, 4.0f / 3, 60},
                          {"at its shape", 16.0f / 9, 16.0f / 9, 60},
                          {"wider holds", 16.0f / 9, 2.17f, 60},
                          {"a tablet opens up and down", 16.0f / 9, 4.0f / 3, fitted},
                          {"a shape that is no number holds", 16.0f / 9, NAN, 60},
                          {"a tall strip never passes 179", 16.0f / 9, 0.001f, 179}};
    for (const Case& k : cases) {
        c->fitAspect = k.fit;
        EXPECT_NEAR(c->fieldOfViewAt(k.aspect), k.expected, 0.01f) << k.what;
    }
}

class ParticleEffectTest : public ::testing::Test {
protected:
    // Emits for 0.5 s, and each particle lives 1 s, so the last ones are gone about 1.5 s after
    // Play.
    ParticleEffect* burst() {
        auto* p = world.add<ParticleEffect>("coins");
        p->looping = false;
        p->duration = 0.5f;
        p->lifetime = 1;
        return p;
    }
    test::TestWorld world;
};

TEST_F(ParticleEffectTest, AOneTimeEffectEmitsForItsDurationAndPlaysUntilItsParticlesDie) {
    ParticleEffect* p = burst();
    p->Play();
    world.runFor(0.4);
    EXPECT_TRUE(p->isEmitting());
    world.runFor(0.2);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    // Now at 0.6 s: emission is over but particles remain. The end time is the 0.5 s at which
    // emission stopped, not the moment of asking.
    EXPECT_FLOAT_EQ(p->emissionEndTime(), 0.5);
    // Reaches 1.6 s, past the 1.5 s at which the last particle dies.
    world.runFor(1.0);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isAlive());
}

TEST_F(ParticleEffectTest, PlayCarriesOnWhilePlayingAndRestartsAfterStop) {
    ParticleEffect* p = burst();
    p->Play();
    world.runFor(0.25);
    // A second Play while playing must not reset the clock, which stays at 0.25.
    p->Play();
    EXPECT_NEAR(p->time(), 0.25, 1e-6);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive());  // the particles in flight live on
    p->Play();
    EXPECT_EQ(p->time(), 0);
    EXPECT_TRUE(p->isEmitting());
}

TEST_F(ParticleEffectTest, DeactivatingClearsAndPlayOnAwakeRestartsOnActivation) {
    ParticleEffect* p = world.add<ParticleEffect>("rain");
    p->playOnAwake = true;
    // The flag was set after the component was added, so the object is switched off and on to give
    // it an activation that sees the flag.
    p->gameObject().SetActive(false);
    p->gameObject().SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    world.runFor(1);
    p->gameObject().SetActive(false);
    // Unlike Stop, which lets particles in flight live on, deactivating removes them at once.
    EXPECT_FALSE(p->isAlive());
    p->gameObject().SetActive(true);
    EXPECT_EQ(p->time(), 0);
}

TEST_F(ParticleEffectTest, AFrozenGameFreezesTheEffect) {
    ParticleEffect* p = burst();
    p->Play();
    world.runFor(0.25);
    Time::setTimeScale(0);
    // Five seconds would carry the effect far past its 0.5 s of emission if it ignored the time
    // scale.
    world.runFor(5);
    EXPECT_NEAR(p->time(), 0.25, 1e-6);
    EXPECT_TRUE(p->isEmitting());
}

}  // namespace
}  // namespace tsim
