#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/media/AudioClip.h"
#include "platform/media/Loudness.h"
#include "platform/media/MixingAudioBackend.h"
#include "platform/media/WavFile.h"

namespace tsim {
namespace {

constexpr int kMixRate = 1000;  // a small output rate keeps the arithmetic visible

AudioClip constantClip(float value, int samples, int rate = kMixRate) {
    return AudioClip("test.constant", std::vector<float>(static_cast<size_t>(samples), value), rate);
}

// The mean of one channel over [from, to) seconds of the recording.
float mean(const MixingAudioBackend& m, int channel, double from, double to) {
    const auto& r = m.recording();
    const size_t a = static_cast<size_t>(from * kMixRate), b = std::min(r.size() / 2, static_cast<size_t>(to * kMixRate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += r[2 * i + static_cast<size_t>(channel)];
    return b > a ? static_cast<float>(sum / static_cast<double>(b - a)) : 0.0f;
}

TEST(MixingAudioBackend, RendersOfflineAsMuchAsTheGameSaysHasPassed) {
    MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kMixRate);
    for (int i = 0; i < 60; ++i) m.advance(1.0 / 60);
    // Fractions of a sample carry over from frame to frame, so nothing is lost or gained.
    EXPECT_NEAR(static_cast<double>(m.recording().size()) / 2, kMixRate, 1);
    MixingAudioBackend pulled(MixingAudioBackend::Mode::Pulled, kMixRate);
    pulled.advance(1);
    EXPECT_TRUE(pulled.recording().empty());
}

TEST(MixingAudioBackend, VolumesAddAndAVoiceEndsWithItsClip) {
    MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kMixRate);
    const AudioClip half = constantClip(0.5f, kMixRate / 2);  // half a second
    const VoiceId a = m.createVoice(), b = m.createVoice();
    m.setVolume(a, 0.5f);
    m.play(a, half, 0);
    m.setLoop(b, true);
    m.play(b, half, 0);
    m.advance(1);
    EXPECT_NEAR(mean(m, 0, 0.1, 0.45), 0.25f + 0.5f, 1e-3);  // both
    EXPECT_NEAR(mean(m, 1, 0.6, 0.95), 0.5f, 1e-3);          // the one-shot is over; the loop goes on
    m.stop(b);
    m.advance(0.5);
    EXPECT_NEAR(mean(m, 0, 1.05, 1.5), 0.0f, 1e-6);
}

TEST(MixingAudioBackend, PitchResamplesAndPauseHolds) {
    MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kMixRate);
    const AudioClip clip = constantClip(0.5f, kMixRate);  // one second at its own pitch
    const VoiceId v = m.createVoice();
    m.setPitch(v, 2);
    m.play(v, clip, 0);
    m.advance(0.25);
    m.pause(v);
    m.advance(0.5);  // held
    m.resume(v);
    m.advance(1);
    EXPECT_NEAR(mean(m, 0, 0.05, 0.24), 0.5f, 1e-3);
    EXPECT_NEAR(mean(m, 0, 0.3, 0.7), 0.0f, 1e-6);
    EXPECT_NEAR(mean(m, 0, 0.76, 0.99), 0.5f, 1e-3);  // the other half of the clip, twice as fast
    EXPECT_NEAR(mean(m, 0, 1.05, 1.7), 0.0f, 1e-6);
}

TEST(MixingAudioBackend, SpatialVoicesFallOffWithDistanceAndSitOnTheirSide) {
    struct Case {
        Vec3 where;
        float left, right;
    } cases[] = {
        {{0, 0, 4}, 0.5f, 0.5f},                             // in front, within the reference distance
        {{0, 0, 40}, 0.25f, 0.25f},                          // twice as far: half
        {{20, 0, 0}, 0.0f, 0.5f * std::sqrt(2.0f)},          // hard right, full power
        {{-20, 0, 0}, 0.5f * std::sqrt(2.0f), 0.0f},         // hard left
    };
    const AudioClip clip = constantClip(0.5f, kMixRate);
    for (const Case& c : cases) {
        MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kMixRate);
        const VoiceId v = m.createVoice();
        m.setPlacement(v, true, c.where);
        m.play(v, clip, 0);
        m.advance(0.5);
        EXPECT_NEAR(mean(m, 0, 0.1, 0.4), c.left, 1e-3) << c.where.x << "," << c.where.z;
        EXPECT_NEAR(mean(m, 1, 0.1, 0.4), c.right, 1e-3) << c.where.x << "," << c.where.z;
    }
    // A listener turned to face +X hears a source at +X in front of them.
    MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kMixRate);
    m.setListenerPose(Vec3(0), glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)));
    const VoiceId v = m.createVoice();
    m.setPlacement(v, true, Vec3(8, 0, 0));
    m.play(v, clip, 0);
    m.advance(0.5);
    EXPECT_NEAR(mean(m, 0, 0.1, 0.4), mean(m, 1, 0.1, 0.4), 1e-3);
}

TEST(MixingAudioBackend, AVolumeStepGlidesInsteadOfJumping) {
    MixingAudioBackend m(MixingAudioBackend::Mode::Offline, 48000);
    const AudioClip clip = constantClip(1.0f, 48000, 48000);
    const VoiceId v = m.createVoice();
    m.setLoop(v, true);
    m.setVolume(v, 0);
    m.play(v, clip, 0);
    m.advance(0.1);
    m.setVolume(v, 1);
    m.advance(0.1);
    const auto& r = m.recording();
    float largestStep = 0;
    for (size_t i = 2; i < r.size(); i += 2) largestStep = std::max(largestStep, std::fabs(r[i] - r[i - 2]));
    EXPECT_LT(largestStep, 0.01f);
    EXPECT_NEAR(r[r.size() - 2], 1.0f, 1e-4);
}

TEST(WavFile, WritesAndReadsBackItsSamplesAndRefusesOtherFiles) {
    const std::string path = ::testing::TempDir() + "/mix_roundtrip.wav";
    WavData wav{2, 22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f}};
    std::string problem;
    ASSERT_TRUE(WavFile::write(path, wav, problem)) << problem;
    const auto back = WavFile::read(path, problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 22050);
    const std::vector<float> expected{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.0f};  // the 2 is clamped
    ASSERT_EQ(back->samples.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(back->samples[i], expected[i], 1e-4);

    const std::string text = ::testing::TempDir() + "/not_a_wave.wav";
    std::FILE* f = std::fopen(text.c_str(), "w");
    std::fputs("RIFF....AVI LIST", f);
    std::fclose(f);
    EXPECT_FALSE(WavFile::read(text, problem));
    EXPECT_NE(problem.find("not a RIFF wave"), std::string::npos) << problem;
    EXPECT_FALSE(WavFile::read(::testing::TempDir() + "/none_here.wav", problem));
}

TEST(WavFile, ReadsMonoImaAdpcmLowNibbleFirst) {
    // One block: the first sample (1000) and step index 0 in its header, then the codes 7 and 15.
    // Code 7 at step 7 adds 7 + 3 + 1 = 11 and moves the index to 8 (step 16); code 15 takes away
    // 2 + 16 + 8 + 4 = 30. The fact chunk says three samples; the block holds more.
    const unsigned char file[] = {
        'R', 'I', 'F', 'F', 60, 0, 0, 0, 'W', 'A', 'V', 'E',
        'f', 'm', 't', ' ', 20, 0, 0, 0, 0x11, 0, 1, 0, 0xb6, 0x1c, 0, 0, 0xe3, 0x0e, 0, 0, 8, 0, 4, 0, 2, 0, 9, 0,
        'f', 'a', 'c', 't', 4, 0, 0, 0, 3, 0, 0, 0,
        'd', 'a', 't', 'a', 8, 0, 0, 0, 0xe8, 0x03, 0, 0, 0xf7, 0, 0, 0};
    const std::string path = ::testing::TempDir() + "/adpcm.wav";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(file, 1, sizeof file, f);
    std::fclose(f);
    std::string problem;
    const auto wav = WavFile::read(path, problem);
    ASSERT_TRUE(wav) << problem;
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sampleRate, 7350);
    ASSERT_EQ(wav->samples.size(), 3u);
    const float expected[] = {1000, 1011, 981};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(wav->samples[i] * 32767.0f, expected[i], 0.01f) << "sample " << i;
}

}  // namespace
}  // namespace tsim

namespace tsim {
namespace {

TEST(MixingAudioBackend, AMuffledVoiceLosesItsTrebleAndKeepsItsBass) {
    constexpr int kRate = 48000;
    struct Case {
        float toneHz;
        float cutoffHz;
        float lowest, highest;  // the share of its amplitude the tone keeps
    } cases[] = {
        {100, 0, 0.99f, 1.01f},      // no filter
        {100, 450, 0.9f, 1.0f},      // well below the cutoff
        {4000, 450, 0.0f, 0.02f},    // three octaves above: two poles take it down 60-fold
        {4000, 30000, 0.99f, 1.01f}, // a cutoff above what the rate holds is no filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.toneHz) + " Hz through " + std::to_string(c.cutoffHz) + " Hz");
        std::vector<float> tone(kRate);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * c.toneHz * i / kRate));
        MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kRate);
        const VoiceId v = m.createVoice();
        m.setLowPass(v, c.cutoffHz);
        m.play(v, AudioClip("test.tone", tone, kRate), 0);
        m.advance(1);
        float peak = 0;
        for (size_t i = m.recording().size() / 2; i < m.recording().size(); i += 2) peak = std::max(peak, std::fabs(m.recording()[i]));
        EXPECT_GE(peak / 0.5f, c.lowest);
        EXPECT_LE(peak / 0.5f, c.highest);
    }
}


// Seconds between rising zero crossings, over [from, to) seconds of the left channel.
double period(const std::vector<float>& stereo, int rate, double from, double to) {
    std::vector<double> rises;
    for (size_t i = static_cast<size_t>(from * rate) + 1; i < static_cast<size_t>(to * rate) && 2 * i < stereo.size(); ++i)
        if (stereo[2 * (i - 1)] < 0 && stereo[2 * i] >= 0) rises.push_back(static_cast<double>(i) / rate);
    return rises.size() > 1 ? (rises.back() - rises.front()) / static_cast<double>(rises.size() - 1) : 0;
}

TEST(MixingAudioBackend, ASoundPassingTheListenerDropsItsNote) {
    constexpr int kRate = 48000;
    std::vector<float> tone(kRate);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 500.0 * i / kRate));
    const AudioClip clip("test.tone", tone, kRate);
    struct Case {
        const char* what;
        float speed;  // m/s along the line
        float beside; // metres from the line to the listener
    } cases[] = {{"a train at 108 km/h", 30, 10}, {"a train standing", 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MixingAudioBackend m(MixingAudioBackend::Mode::Offline, kRate);
        const VoiceId v = m.createVoice();
        m.setLoop(v, true);
        m.setPlacement(v, true, Vec3(0, 0, -60));
        m.setListenerPose(Vec3(c.beside, 0, 0), Quat(1, 0, 0, 0));
        m.play(v, clip, 0);
        for (int frame = 0; frame < 240; ++frame) {  // four seconds: past the listener at two
            m.setPlacement(v, true, Vec3(0, 0, -60 + c.speed * static_cast<float>(frame) / 60));
            m.advance(1.0 / 60);
        }
        const double coming = 1 / period(m.recording(), kRate, 0.5, 1.2), going = 1 / period(m.recording(), kRate, 2.8, 3.5);
        // Nearly head-on, the note moves by the train's share of the speed of sound.
        const double shift = c.speed / MixingAudioBackend::kSpeedOfSound;
        EXPECT_NEAR(coming, 500 / (1 - 0.97 * shift), 8);
        EXPECT_NEAR(going, 500 / (1 + 0.97 * shift), 8);
    }
}

}  // namespace
}  // namespace tsim
