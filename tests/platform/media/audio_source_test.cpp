/*
 * Checks AudioSource, AudioListener and AudioSystem against a backend that records what it is told
 * instead of making sound. Calls on a source change its own state at once, while the device hears
 * of them when the world runs a frame, so the tests step the world before they read a recorded
 * voice. Playback time follows real seconds and pitch, not the game's time scale. The clips are
 * generated with known lengths, which makes the end of each sound predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/media/AudioClips.h"
#include "platform/media/AudioListener.h"
#include "platform/media/AudioSource.h"
#include "platform/media/AudioSystem.h"
#include "platform/media/Camera.h"
#include "platform/media/RecordingAudioBackend.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Clips with round lengths: 100 samples per second.
std::string testClip(const std::string& name, double seconds) {
    // The sample count is the length times the rate, so 0.1 s becomes 10 samples at 100 per
    // second. The constant 0.25 is only filler, as the tests look at timing and device calls.
    AudioClips::add(std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.25f), 100));
    return name;
}

// Gives each test its own world with a recording backend, and registers a clip of 1 s and one of
// 0.1 s.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // The pointer is taken before ownership moves to the audio system. It only observes the
        // backend and must not be used once another backend has taken its place.
        device = backend.get();
        AudioSystem::of(world.engine).setBackend(std::move(backend));
        testClip("test.one_second", 1.0);
        testClip("test.short", 0.1);
    }

    AudioSource* source(const std::string& clip = "test.one_second") {
        auto* s = world.add<AudioSource>("speaker");
        s->setClip(clip);
        return s;
    }
    // Playback time counts from the frame that hands the sound to the device.
    void start(AudioSource* s) {
        s->Play();
        world.step();
    }
    // Looks up the main voice of a source on the device. A missing voice fails the test, and an
    // empty record is returned so that the caller's checks don't read through a null pointer.
    const RecordedVoice& voiceOf(const AudioSource& s) {
        const RecordedVoice* v = device->voice(s.voice());
        EXPECT_NE(v, nullptr) << "the source has no device voice";
        // Static because the function returns a reference, which must outlive the call.
        static const RecordedVoice none;
        return v ? *v : none;
    }

    test::TestWorld world;
    RecordingAudioBackend* device = nullptr;
};

TEST_F(AudioSourceTest, PlayPauseUnPauseStopReachTheDevice) {
    AudioSource* s = source();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    world.step();
    EXPECT_TRUE(voiceOf(*s).playing);
    EXPECT_EQ(voiceOf(*s).clip, "test.one_second");

    world.runFor(0.25);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // The held time is read back rather than assumed to be 0.25, and the later checks are relative
    // to it.
    const double heldAt = s->time();
    world.runFor(1.0);
    EXPECT_DOUBLE_EQ(s->time(), heldAt);
    EXPECT_TRUE(voiceOf(*s).paused);

    s->UnPause();
    world.runFor(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), heldAt + 0.25, 1e-6);
    EXPECT_FALSE(voiceOf(*s).paused);
    EXPECT_EQ(voiceOf(*s).plays, 1);  // resumed, not restarted

    s->Stop();
    world.step();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_FALSE(voiceOf(*s).playing);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningEvenWhenPaused) {
    AudioSource* s = source();
    s->Play();
    world.runFor(0.5);
    s->Pause();
    world.step();
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    world.step();
    // Play after Pause is a new start for the device, from position 0, whereas UnPause leaves the
    // play count alone.
    EXPECT_EQ(voiceOf(*s).plays, 2);
    EXPECT_EQ(voiceOf(*s).startedFrom, 0);
    EXPECT_FALSE(voiceOf(*s).paused);
}

TEST_F(AudioSourceTest, ANonLoopingClipStopsPlayingAtItsEnd) {
    AudioSource* s = source();
    s->Play();
    world.runFor(0.95);
    EXPECT_TRUE(s->isPlaying());
    // The total is now 1.05 s, past the end of the 1 s clip. A sound that runs out also goes back
    // to time 0.
    world.runFor(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    EXPECT_FALSE(voiceOf(*s).playing);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsWithoutRestartingOnTheDevice) {
    AudioSource* s = source();
    s->setLoop(true);
    start(s);
    world.runFor(2.5);
    EXPECT_TRUE(s->isPlaying());
    // 2.5 s is two full passes and a half. The play count of 1 shows that the device loops by
    // itself and is not restarted at each wrap.
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    EXPECT_TRUE(voiceOf(*s).loop);
    EXPECT_EQ(voiceOf(*s).plays, 1);
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeTimesPitch) {
    struct Case {
        float pitch;
        double seconds;
        bool playing;
        double time;
        float devicePitch;
    };
    // Clip time is real seconds times the limited pitch: 0.5 for 1.5 s gives 0.75. Pitch 2 for
    // 0.55 s gives 1.1 and pitch 10, held to 3, for 0.35 s gives 1.05; both pass the 1 s end, so
    // the source has stopped at time 0.
    const Case cases[] = {
        {1.0f, 0.5, true, 0.5, 1.0f},
        {2.0f, 0.25, true, 0.5, 2.0f},
        {2.0f, 0.55, false, 0.0, 2.0f},  // played out twice as fast
        {0.5f, 1.5, true, 0.75, 0.5f},
        {0.0f, 3.0, true, 0.0, 0.0f},    // pitch 0 holds the sound in place, still playing
        {-1.0f, 1.0, true, 0.0, 0.0f},   // below the range: held like 0
        {10.0f, 0.35, false, 0.0, 3.0f},  // above it: 3 at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " for " << c.seconds << " s");
        AudioSource* s = source();
        s->setPitch(c.pitch);
        start(s);
        world.runFor(c.seconds);
        EXPECT_EQ(s->isPlaying(), c.playing);
        EXPECT_NEAR(s->time(), c.time, 1e-6);
        EXPECT_FLOAT_EQ(device->voice(s->voice())->pitch, c.devicePitch);
        // Removes the source so that each case runs with a single speaker in the world.
        Destroy(&s->gameObject());
        world.step();
    }
}

TEST_F(AudioSourceTest, ThePausedGameDoesNotSlowSounds) {
    AudioSource* s = source();
    Time::setTimeScale(0);
    s->Play();
    // Just over the clip length in real seconds; with the time scale at 0 the sound can only end
    // if it ignores game time.
    world.runFor(1.05);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheMainClipWithoutTouchingIt) {
    AudioSource* s = source();
    s->setLoop(true);
    s->setVolume(0.5f);
    s->Play();
    world.step();
    const VoiceId mainVoice = s->voice();
    // Drops the calls that started the main clip, so the counts at the end cover only what
    // happened during the one-shot.
    device->clearLog();

    s->PlayOneShot("test.short", 0.5f);
    world.step();
    ASSERT_EQ(s->oneShotCount(), 1u);
    const std::vector<VoiceId> sounding = device->soundingVoices();
    ASSERT_EQ(sounding.size(), 2u);
    // Two voices sound at once and their order is not relied on, so the one that isn't the main
    // voice is the one-shot.
    const VoiceId shot = sounding[0] == mainVoice ? sounding[1] : sounding[0];
    EXPECT_EQ(device->voice(shot)->clip, "test.short");
    // The volume of the source and that of the call multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(device->voice(shot)->volume, 0.25f);

    world.runFor(0.2);
    EXPECT_EQ(s->oneShotCount(), 0u);
    EXPECT_EQ(device->voice(shot), nullptr);  // its voice is released
    EXPECT_TRUE(s->isPlaying());
    for (const char* call : {"play", "stop", "pause"})
        EXPECT_EQ(device->count(std::string(call) + " " + std::to_string(mainVoice)), 0u) << call;
}

TEST_F(AudioSourceTest, StopAndPauseReachTheOneShotsToo) {
    AudioSource* s = source();
    s->PlayOneShot("test.one_second");
    world.step();
    s->Pause();
    // The pause lasts longer than the 1 s clip, so the one-shot survives only if its time stands
    // still.
    world.runFor(2.0);
    ASSERT_EQ(s->oneShotCount(), 1u);
    EXPECT_TRUE(device->soundingVoices().empty());
    s->UnPause();
    world.step();
    EXPECT_EQ(device->soundingVoices().size(), 1u);
    s->Stop();
    world.step();
    EXPECT_EQ(s->oneShotCount(), 0u);
    EXPECT_TRUE(device->soundingVoices().empty());
}

TEST_F(AudioSourceTest, PlayClipAtPointPlaysInPlaceAndRemovesItsObject) {
    AudioSource::PlayClipAtPoint("test.short", Vec3(4, 5, 6), 0.7f);
    world.step();
    SceneObject* holder = SceneObject::Find("One shot audio");
    ASSERT_NE(holder, nullptr);
    // The Ref turns false when the object is destroyed, so it can be tested after the raw pointer
    // has become invalid.
    Ref<SceneObject> ref(holder);
    const RecordedVoice& v = voiceOf(*holder->GetComponent<AudioSource>());
    EXPECT_TRUE(v.spatial);
    EXPECT_EQ(v.position, Vec3(4, 5, 6));
    EXPECT_FLOAT_EQ(v.volume, 0.7f);

    // Longer than the 0.1 s clip, so the holder object and its voice must both be gone.
    world.runFor(0.15);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(AudioSourceTest, PlayClipAtPointOfAnUnknownClipLeavesNothingBehind) {
    AudioSource::PlayClipAtPoint("test.no_such_clip", Vec3(0));
    world.step();
    EXPECT_EQ(SceneObject::Find("One shot audio"), nullptr);
    EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(AudioSourceTest, SpatialSoundsPlaceTheListenerAtTheMainCamera) {
    world.add<Camera>("eye")->transform().setPosition(Vec3(1, 2, 3));
    AudioSource::PlayClipAtPoint("test.short", Vec3(0));
    world.step();
    EXPECT_EQ(device->listenerPosition(), Vec3(1, 2, 3));
}

TEST_F(AudioSourceTest, ListenerVolumeIsLimitedAndSentToTheDevice) {
    AudioListener::setVolume(0.3f);
    world.step();
    EXPECT_FLOAT_EQ(device->listenerVolume(), 0.3f);
    AudioListener::setVolume(4.0f);
    // The limit applies as the volume is set, before any frame: 4 becomes 1, and -1 below becomes
    // 0.
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::setVolume(-1.0f);
    world.step();
    EXPECT_FLOAT_EQ(device->listenerVolume(), 0.0f);
}

TEST_F(AudioSourceTest, AMutedSourceIsSilentButKeepsTime) {
    AudioSource* s = source();
    s->setVolume(0.8f);
    s->setMute(true);
    start(s);
    world.runFor(0.5);
    EXPECT_FLOAT_EQ(voiceOf(*s).volume, 0.0f);
    // Muting changes only the volume sent to the device. The clip keeps running, so another half
    // second after unmuting brings it to its end.
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    s->setMute(false);
    world.step();
    EXPECT_FLOAT_EQ(voiceOf(*s).volume, 0.8f);
    world.runFor(0.5);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ThePausedListenerHoldsEverySound) {
    AudioSource* s = source();
    start(s);
    world.runFor(0.25);
    AudioListener::setPaused(true);
    world.runFor(2.0);
    // Unlike Pause on the source, a paused listener leaves isPlaying true while time and the
    // device voice are held.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, 1e-6);
    EXPECT_TRUE(voiceOf(*s).paused);
    AudioListener::setPaused(false);
    world.step();
    EXPECT_FALSE(voiceOf(*s).paused);
}

TEST_F(AudioSourceTest, DeactivationStopsAndPlayOnAwakePlaysOnEachEnable) {
    AudioSource* s = source();
    s->setPlayOnAwake(true);
    s->setLoop(true);
    // The source was already enabled when play on awake was set, so it has to be switched off and
    // on for the setting to take effect.
    s->gameObject().SetActive(false);
    s->gameObject().SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    world.step();
    EXPECT_TRUE(voiceOf(*s).playing);
    s->gameObject().SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    world.step();
    EXPECT_FALSE(voiceOf(*s).playing);

    s->Play();  // not while inactive
    EXPECT_FALSE(s->isPlaying());
    // Play on an inactive object is refused with a warning, not an error.
    EXPECT_EQ(world.warnings.size(), 1u);
}

TEST_F(AudioSourceTest, ANewClipStopsTheSourceAndTheSameClipDoesNot) {
    AudioSource* s = source();
    s->Play();
    s->setClip("test.one_second");
    EXPECT_TRUE(s->isPlaying());
    // Changing to a different clip stops playback and does not start the new clip; that takes
    // another Play.
    s->setClip("test.short");
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    world.step();
    EXPECT_EQ(voiceOf(*s).clip, "test.short");
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnceAndPlaysNothing) {
    AudioSource* s = source("test.nothing_by_this_name");
    s->Play();
    s->Play();
    world.step();
    EXPECT_FALSE(s->isPlaying());
    // Two Play calls on the same missing clip give one error, and no voice is created for it.
    EXPECT_EQ(world.errors.size(), 1u);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(AudioSourceTest, SeekingMovesThePlayingClipOnTheDevice) {
    AudioSource* s = source();
    s->Play();
    world.step();
    s->setTime(0.6);
    world.step();
    // The device takes a seek as a start from the new position.
    EXPECT_DOUBLE_EQ(voiceOf(*s).startedFrom, 0.6);
    s->setTime(7);  // limited to the clip, which then plays out
    EXPECT_DOUBLE_EQ(s->time(), 1.0);
    world.step(2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ANewDeviceTakesOverPlayingSoundsWhereTheyAre) {
    AudioSource* s = source();
    s->Play();
    world.runFor(0.5);
    const double at = s->time();
    ASSERT_GT(at, 0.4);
    auto next = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* second = next.get();
    AudioSystem::of(world.engine).setBackend(std::move(next));
    // The new backend learns of the sound on the next frame and must start it from the time
    // already reached. The checks use second, since device still points to the backend that was
    // replaced.
    world.step();
    ASSERT_EQ(second->soundingVoices().size(), 1u);
    EXPECT_DOUBLE_EQ(second->voice(second->soundingVoices()[0])->startedFrom, at);
}

TEST_F(AudioSourceTest, DestroyingTheSourceReleasesItsVoice) {
    AudioSource* s = source();
    s->Play();
    world.step();
    ASSERT_EQ(device->voices().size(), 1u);
    Destroy(&s->gameObject());
    world.step();
    EXPECT_TRUE(device->voices().empty());
    // Counts calls the backend considers invalid; releasing the voice must not cause one.
    EXPECT_EQ(device->badCalls(), 0);
}

TEST(AudioSystemTest, EachEngineHasItsOwnListener) {
    {
        // The inner scope destroys the first world before the second is built. The AudioListener
        // calls name no engine, so a volume or pause left over from the first would show up in the
        // checks below.
        test::TestWorld first;
        AudioListener::setVolume(0.2f);
        AudioListener::setPaused(true);
    }
    test::TestWorld second;
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::paused());
}

}  // namespace
}  // namespace tsim
