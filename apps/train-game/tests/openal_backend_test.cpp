/*
 * Runs the OpenAL sound backend against a driver that makes no sound, and checks voice states and
 * the sharing of clip buffers. Each test opens its own backend, makes voices, plays clips on them
 * and reads back the state the backend reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/backends/al/OpenAlBackend.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioClips.h"

namespace tsim::al {
namespace {

using State = OpenAlBackend::VoiceState;

// OpenAL Soft's silent driver: a real device that plays into nothing, on any machine.
class OpenAlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both variables must be set before the backend opens the device. The driver choice
        // replaces an existing value, while the log level gives way to one.
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        std::string problem;
        backend = OpenAlBackend::open(problem);
        // A skip in SetUp keeps the test body from running, so the tests may use backend without a
        // null check.
        if (!backend) GTEST_SKIP() << "OpenAL Soft's null driver is not available: " << problem;
    }
    std::unique_ptr<OpenAlBackend> backend;
};

TEST_F(OpenAlBackendTest, PlayPausePitchAndStopReachTheDevice) {
    auto clip = AudioClips::get("engine_loop");
    ASSERT_TRUE(clip);
    const VoiceId v = backend->createVoice();
    EXPECT_EQ(backend->state(v), State::Initial);
    // A looping voice never runs out, so the states below follow from the calls alone and not from
    // the clip's length.
    backend->setLoop(v, true);
    backend->play(v, *clip, 0.25);
    EXPECT_EQ(backend->state(v), State::Playing);
    backend->pause(v);
    EXPECT_EQ(backend->state(v), State::Paused);
    backend->resume(v);
    EXPECT_EQ(backend->state(v), State::Playing);
    backend->setPitch(v, 0);
    EXPECT_EQ(backend->state(v), State::Paused) << "pitch 0 holds the sound";
    // Two separate reasons now hold the voice, the pause and the zero pitch; lifting the pitch
    // alone must not start it.
    backend->pause(v);
    backend->setPitch(v, 1);
    EXPECT_EQ(backend->state(v), State::Paused) << "still paused by the game";
    backend->resume(v);
    EXPECT_EQ(backend->state(v), State::Playing);
    backend->stop(v);
    EXPECT_EQ(backend->state(v), State::Stopped);
    backend->resume(v);
    EXPECT_EQ(backend->state(v), State::Stopped) << "a stopped sound does not start again on resume";
    backend->destroyVoice(v);
    EXPECT_EQ(backend->state(v), State::Missing);
}

TEST_F(OpenAlBackendTest, LibraryClipsShareABufferAndOthersGetTheirOwn) {
    auto horn = AudioClips::get("horn");
    const VoiceId a = backend->createVoice(), b = backend->createVoice();
    backend->play(a, *horn, 0);
    backend->play(b, *horn, 0);
    EXPECT_EQ(backend->cachedClips(), 1u);
    {
        // This clip is built here and does not come from the library, so it must not add to the
        // cached count; 480 samples at 48000 Hz last 10 ms.
        const AudioClip loose("beep", std::vector<float>(480, 0.5f), 48000);
        backend->play(a, loose, 0);
        EXPECT_EQ(backend->state(a), State::Playing);
        // The voice goes while the clip it played still exists.
        backend->destroyVoice(a);  // frees the clip's own buffer with the voice
    }
    EXPECT_EQ(backend->cachedClips(), 1u);
    const AudioClip silent("nothing", std::vector<float>{}, 48000);
    backend->play(b, silent, 0);  // an empty clip must not upset the device
    // These calls have no state to compare; they need only get through without upsetting the
    // backend.
    backend->setPlacement(b, true, {1, 2, 3});
    backend->setListenerPose({0, 0, 0}, Quat(1, 0, 0, 0));
    backend->setListenerVolume(0.5f);
    backend->destroyVoice(b);
    backend->destroyVoice(12345);  // unknown voices are ignored
}

}  // namespace
}  // namespace tsim::al
