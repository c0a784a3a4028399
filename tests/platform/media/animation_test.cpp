/*
 * Checks keyframe sampling, clip wrapping and the Animation component that applies clips to scene
 * objects. The first tests call tracks and clips directly. The fixture tests put clips in the
 * AnimationClips library by name, give an Animation those names, and run a test world frame by
 * frame to see what reaches transforms, active flags and colour fields. Most use a slide in which
 * x equals ten times the clip time, so a position reads directly as a time. Failures are counted
 * through the world's error list.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/media/Animation.h"
#include "platform/media/AnimationClips.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// A stand-in for a UI widget with a colour: the animation reaches it only through the registry.
class FadeWidget : public Component {
    TSIM_TYPE(FadeWidget, Component)
public:
    static void describe(TypeInfo& t) {
        t.field("tint", &FadeWidget::tint);
        // A field that is not a colour, used to check that an alpha track aimed at it is refused.
        t.field("label", &FadeWidget::label);
    }
    Color tint{0.2f, 0.4f, 0.6f, 1};
    std::string label;
};
TSIM_REGISTER(FadeWidget);

// Builds a track from its keys. Without a path the track acts on the Animation's own object;
// otherwise the path leads down to a child.
AnimationTrack track(AnimatedProperty p, std::vector<Keyframe> keys, std::string path = "") {
    AnimationTrack t;
    t.property = p;
    t.path = std::move(path);
    t.keys = std::move(keys);
    return t;
}

// x goes 0 -> 10 over one second.
AnimationClip slide(WrapMode wrap) {
    AnimationClip c;
    c.wrapMode = wrap;
    // y stays at 1 so that a pose written by the clip can be told from an object left at the
    // origin.
    c.tracks.push_back(track(AnimatedProperty::LocalPosition, {{0, Vec3(0, 1, 0)}, {1, Vec3(10, 1, 0)}}));
    return c;
}

TEST(AnimationTrackTest, InterpolatesBetweenKeysAndHoldsTheEnds) {
    // The first key is at 0.5, so time 0 takes its value, and 9 takes the value of the last key.
    // Time 2 is halfway between the keys at 1.5 and 2.5, which gives (10 + 30) / 2 = 20.
    const AnimationTrack t = track(AnimatedProperty::LocalScale, {{0.5f, Vec3(0)}, {1.5f, Vec3(10)}, {2.5f, Vec3(30)}});
    const std::pair<float, float> cases[] = {{0, 0}, {0.5f, 0}, {1, 5}, {1.5f, 10}, {2, 20}, {2.5f, 30}, {9, 30}};
    for (auto [time, x] : cases) EXPECT_FLOAT_EQ(t.valueAt(time).x, x) << "at " << time;
}

TEST(AnimationTrackTest, ActiveTracksStepAtEachKey) {
    // An on/off value has no halfway state, so 0.99 still gives the key at 0 and the change comes
    // exactly at 1.
    const AnimationTrack t = track(AnimatedProperty::Active, {{0, Vec3(1, 0, 0)}, {1, Vec3(0)}, {2, Vec3(1, 0, 0)}});
    const std::pair<float, float> cases[] = {{0.99f, 1}, {1, 0}, {1.99f, 0}, {2, 1}};
    for (auto [time, x] : cases) EXPECT_FLOAT_EQ(t.valueAt(time).x, x) << "at " << time;
}

TEST(AnimationClipTest, WrapModesMapElapsedTimeOntoTheClip) {
    struct Case {
        WrapMode wrap;
        double elapsed;
        float sampled;
        bool finished;
    };
    // The clip lasts 1 s. Loop keeps the remainder, so 3.5 samples 0.5. PingPong runs back in
    // every second pass: 1.25 samples 2 - 1.25 = 0.75, and 2.25 is forward again at 0.25. Once and
    // ClampForever both hold the end, but only Once reports that it has finished.
    const Case cases[] = {
        {WrapMode::Once, 0.25, 0.25f, false},        {WrapMode::Once, 1.5, 1.0f, true},
        {WrapMode::Loop, 1.25, 0.25f, false},        {WrapMode::Loop, 3.5, 0.5f, false},
        {WrapMode::PingPong, 1.25, 0.75f, false},    {WrapMode::PingPong, 2.25, 0.25f, false},
        {WrapMode::ClampForever, 7.0, 1.0f, false},
    };
    for (const Case& c : cases) {
        const AnimationClip clip = slide(c.wrap);
        EXPECT_NEAR(clip.sampleTime(c.elapsed), c.sampled, 1e-5) << static_cast<int>(c.wrap) << " at " << c.elapsed;
        EXPECT_EQ(clip.finished(c.elapsed), c.finished) << static_cast<int>(c.wrap) << " at " << c.elapsed;
    }
}

TEST(AnimationClipTest, AnExplicitLengthOutlastsTheKeys) {
    AnimationClip c = slide(WrapMode::Loop);
    c.length = 2;
    // The last key is at 1 s, so a duration of 2 can only come from the explicit length.
    EXPECT_FLOAT_EQ(c.duration(), 2);
    EXPECT_NEAR(c.sampleTime(2.5), 0.5f, 1e-5);
}

// Registers the shared clips and owns a fresh world for each test. Members are built before the
// constructor body runs, so the world already exists when the clips are added.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        AnimationClips::add("anim.once", slide(WrapMode::Once));
        AnimationClips::add("anim.loop", slide(WrapMode::Loop));
        AnimationClips::add("anim.clamp", slide(WrapMode::ClampForever));
        AnimationClip spin;
        spin.tracks.push_back(track(AnimatedProperty::LocalRotation, {{0, Vec3(0)}, {1, Vec3(0, 90, 0)}}));
        AnimationClips::add("anim.spin", spin);
    }

    // Creates a new object on each call, so two animations in one test never share a transform.
    // The clip names are not checked here: a name the library lacks is reported only when it is
    // played.
    Animation* animated(const std::string& defaultClip, std::vector<std::string> others = {}) {
        auto* a = world.add<Animation>("animated");
        a->setClip(defaultClip);
        a->setClips(std::move(others));
        return a;
    }
    float x(const Animation* a) const { return a->transform().localPosition().x; }

    test::TestWorld world;
};

TEST_F(AnimationTest, PlayPosesAtOnceThenAdvancesInGameTime) {
    Animation* a = animated("anim.once");
    // Moves the object far from any pose of the clip, so the next check passes only if Play itself
    // writes the first pose, before any frame has run.
    a->transform().setLocalPosition(Vec3(99, 99, 99));
    ASSERT_TRUE(a->Play());
    EXPECT_EQ(a->transform().localPosition(), Vec3(0, 1, 0));
    world.runFor(0.5);
    EXPECT_NEAR(x(a), 5, 1e-3);
    EXPECT_TRUE(a->isPlaying());
}

TEST_F(AnimationTest, AOnceClipEndsOnItsLastPose) {
    Animation* a = animated("anim.once");
    a->Play();
    world.runFor(1.2);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(x(a), 10);
}

TEST_F(AnimationTest, ClampForeverHoldsTheLastPoseAndKeepsPlaying) {
    Animation* a = animated("anim.clamp");
    a->Play();
    world.runFor(3);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(x(a), 10);
}

TEST_F(AnimationTest, ALoopStartsOver) {
    Animation* a = animated("anim.loop");
    a->Play();
    // One full pass and a quarter: 1.25 s wraps to 0.25 s, where x is 2.5.
    world.runFor(1.25);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(x(a), 2.5, 1e-3);
}

TEST_F(AnimationTest, RotationKeysAreEulerDegrees) {
    Animation* a = animated("anim.spin");
    a->Play();
    world.runFor(0.5);
    // Halfway through a turn from 0 to 90 degrees about y.
    EXPECT_NEAR(a->transform().localEulerAngles().y, 45, 1e-2);
}

TEST_F(AnimationTest, NamedClipsPlayOneAtATime) {
    Animation* a = animated("anim.once", {"anim.spin"});
    a->Play();
    // Starting another clip replaces the playing one. The first Play has already posed x at 0, and
    // the spin has no position track, so x must still be 0 later.
    ASSERT_TRUE(a->Play("anim.spin"));
    EXPECT_TRUE(a->IsPlaying("anim.spin"));
    EXPECT_FALSE(a->IsPlaying("anim.once"));
    world.runFor(0.5);
    EXPECT_FLOAT_EQ(x(a), 0);  // the first clip no longer moves it
}

TEST_F(AnimationTest, ClipsItDoesNotHoldAreRefusedAndReported) {
    AnimationClips::add("anim.elsewhere", slide(WrapMode::Once));
    Animation* a = animated("anim.once", {"anim.listed_but_missing"});
    EXPECT_FALSE(a->Play("anim.elsewhere"));         // in the library, not in this Animation
    EXPECT_FALSE(a->Play("anim.listed_but_missing"));  // listed, not in the library
    EXPECT_FALSE(a->isPlaying());
    // Each refused Play adds one error, so two refusals give two and the Animation without a
    // default clip brings the third.
    EXPECT_EQ(world.errors.size(), 2u);

    Animation* none = world.add<Animation>("no default");
    EXPECT_FALSE(none->Play());
    EXPECT_EQ(world.errors.size(), 3u);
}

TEST_F(AnimationTest, PlayingThePlayingClipCarriesOnAndRewindRestarts) {
    Animation* a = animated("anim.loop");
    a->Play();
    world.runFor(0.5);
    // Play on the clip that is already playing keeps its time at 0.5 instead of starting over.
    a->Play();
    EXPECT_NEAR(a->time(), 0.5, 1e-6);
    // Rewind also poses the object at once: x is read back as 0 without another frame.
    a->Rewind();
    EXPECT_EQ(a->time(), 0);
    EXPECT_FLOAT_EQ(x(a), 0);
}

TEST_F(AnimationTest, StopLeavesThePoseWhereItIs) {
    Animation* a = animated("anim.loop");
    a->Play();
    world.runFor(0.5);
    a->Stop();
    // The pose is read after Stop and compared after more frames, which shows that Stop neither
    // resets it nor lets it drift.
    const float stoppedAt = x(a);
    world.runFor(0.5);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(x(a), stoppedAt);
}

TEST_F(AnimationTest, ADisabledAnimationHoldsAndContinuesWhenEnabled) {
    Animation* a = animated("anim.loop");
    a->Play();
    world.runFor(0.25);
    a->setEnabled(false);
    // Time spent disabled must not count. The two enabled quarters add up to 0.5 s, so x ends at
    // 5; counting the pause would bring the loop to 1.0 s and back to its start.
    world.runFor(0.5);
    EXPECT_NEAR(x(a), 2.5, 1e-3);
    a->setEnabled(true);
    world.runFor(0.25);
    EXPECT_NEAR(x(a), 5, 1e-3);
}

TEST_F(AnimationTest, AnAnimationDisabledWhenItsObjectWokeRunsOnceEnabled) {
    SceneObject* o = world.create("late");
    // The object is inactive while the component is added and disabled, so activating the object
    // finds the Animation already disabled. It must still advance normally once it is enabled
    // later.
    o->SetActive(false);
    auto* a = o->AddComponent<Animation>();
    a->setClip("anim.loop");
    a->setEnabled(false);
    o->SetActive(true);
    world.step();
    a->setEnabled(true);
    a->Play();
    world.runFor(0.5);
    EXPECT_NEAR(x(a), 5, 1e-3);
}

// Plays an Animation from its first Update, as a game behaviour would.
class PlayOnFirstUpdate : public Behaviour {
    TSIM_TYPE(PlayOnFirstUpdate, Behaviour)
public:
    static void describe(TypeInfo&) {}
    Animation* target = nullptr;
    void Update() override {
        // Both conditions keep Play from being called again once the clip is under way.
        if (target && !target->isPlaying() && target->time() == 0) target->Play();
    }
};
TSIM_REGISTER(PlayOnFirstUpdate);

TEST_F(AnimationTest, AClipPlayedDuringAFrameMovesFromTheNextWhateverTheUpdateOrder) {
    // One caller updates before its Animation, the other after it.
    auto* early = world.add<PlayOnFirstUpdate>("early caller");
    Animation* first = animated("anim.loop");
    early->target = first;
    Animation* second = animated("anim.loop");
    world.add<PlayOnFirstUpdate>("late caller")->target = second;
    // In the frame that starts it, neither clip advances, whether its caller updates before or
    // after the Animation. Both times are therefore still 0, and both clips then move by the same
    // 0.25 s.
    world.step();
    ASSERT_TRUE(first->isPlaying());
    ASSERT_TRUE(second->isPlaying());
    EXPECT_EQ(first->time(), 0);
    EXPECT_EQ(second->time(), 0);
    world.runFor(0.25);
    EXPECT_NEAR(x(first), 2.5, 1e-3);
    EXPECT_NEAR(x(second), 2.5, 1e-3);
}

TEST_F(AnimationTest, TimeScaleZeroFreezesIt) {
    Animation* a = animated("anim.loop");
    a->Play();
    world.runFor(0.25);
    Time::setTimeScale(0);
    world.runFor(1);
    EXPECT_NEAR(x(a), 2.5, 1e-3);
    // runFor counts unscaled seconds, so 0.25 s at double speed adds 0.5 s of game time. Together
    // with the 0.25 s from before the freeze that makes 0.75 s, where x is 7.5.
    Time::setTimeScale(2);
    world.runFor(0.25);
    EXPECT_NEAR(x(a), 7.5, 1e-3);
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheDefaultClipWhenEnabled) {
    SceneObject* o = world.create("auto");
    // Keeps the component from being enabled until its clip and its automatic start are set;
    // activating the object then starts the clip without a frame.
    o->SetActive(false);
    auto* a = o->AddComponent<Animation>();
    a->setClip("anim.loop");
    a->setPlayAutomatically(true);
    EXPECT_FALSE(a->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("anim.loop"));
}

TEST_F(AnimationTest, TracksReachChildrenByPathInactiveOnesIncluded) {
    AnimationClip c;
    c.tracks.push_back(track(AnimatedProperty::LocalScale, {{0, Vec3(1)}, {1, Vec3(3)}}, "Panel/Icon"));
    // The first key switches the badge off and the second must switch it on again, so the path
    // lookup has to find an object that is inactive.
    c.tracks.push_back(track(AnimatedProperty::Active, {{0, Vec3(0)}, {0.5f, Vec3(1, 0, 0)}}, "Panel/Badge"));
    AnimationClips::add("anim.panel", c);
    Animation* a = animated("anim.panel");
    SceneObject* panel = world.create("Panel", &a->gameObject());
    SceneObject* icon = world.create("Icon", panel);
    SceneObject* badge = world.create("Badge", panel);

    a->Play();
    EXPECT_FALSE(badge->activeSelf());
    world.runFor(0.5);
    // Halfway from scale 1 to scale 3.
    EXPECT_NEAR(icon->transform().localScale().x, 2, 1e-3);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(a->transform().localScale(), Vec3(1));  // the root is not a target
}

TEST_F(AnimationTest, AMissingTargetIsReportedOnceAndTheOtherTracksStillApply) {
    AnimationClip c;
    c.tracks.push_back(track(AnimatedProperty::LocalScale, {{0, Vec3(1)}, {1, Vec3(2)}}, "Nowhere"));
    c.tracks.push_back(track(AnimatedProperty::LocalPosition, {{0, Vec3(0)}, {1, Vec3(4, 0, 0)}}));
    AnimationClips::add("anim.half_broken", c);
    Animation* a = animated("anim.half_broken");
    a->Play();
    world.runFor(0.5);
    EXPECT_NEAR(x(a), 2, 1e-3);
    // The half second spans many frames, yet the missing target is reported a single time.
    EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(AnimationTest, AlphaReachesAColourFieldThroughTheRegistry) {
    AnimationClip c;
    // The alpha is taken from the x part of the key; componentType and field name the member it is
    // written to.
    AnimationTrack fade = track(AnimatedProperty::ColorAlpha, {{0, Vec3(0)}, {1, Vec3(1, 0, 0)}}, "Icon");
    fade.componentType = "FadeWidget";
    fade.field = "tint";
    c.tracks.push_back(fade);
    AnimationClips::add("anim.fade", c);
    Animation* a = animated("anim.fade");
    auto* widget = world.create("Icon", &a->gameObject())->AddComponent<FadeWidget>();
    a->Play();
    world.runFor(0.5);
    EXPECT_NEAR(widget->tint.a, 0.5f, 1e-3);
    EXPECT_EQ(widget->tint.r, 0.2f);  // only the alpha moves
}

TEST_F(AnimationTest, AlphaOnAMissingComponentOrANonColourFieldIsReported) {
    // The object carries a FadeWidget in both passes, so the first fails on the component type and
    // the second on a field that exists but holds a string.
    for (const auto& [type, field] : {std::pair{"NoSuchWidget", "tint"}, std::pair{"FadeWidget", "label"}}) {
        SCOPED_TRACE(std::string(type) + "." + field);
        AnimationClip c;
        AnimationTrack fade = track(AnimatedProperty::ColorAlpha, {{0, Vec3(0)}, {1, Vec3(1, 0, 0)}});
        fade.componentType = type;
        fade.field = field;
        c.tracks.push_back(fade);
        const std::string name = std::string("anim.bad_alpha.") + type;
        AnimationClips::add(name, c);
        Animation* a = animated(name);
        a->gameObject().AddComponent<FadeWidget>();
        // Clears the list so that the count below covers this pass alone. Play and the following
        // frame both apply the clip, but only one error may result.
        world.errors.clear();
        a->Play();
        world.step();
        EXPECT_EQ(world.errors.size(), 1u);
    }
}

}  // namespace
}  // namespace tsim
