#pragma once
// A sound device in software: it mixes every voice into stereo itself (pitch by resampling,
// distance and direction from the listener as OpenAL's inverse-distance model does it, gains
// ramped so a change of volume does not click, and a spatial voice's pitch shifted as it comes
// nearer or goes away, so a train heard from beside the line drops its note as it passes). It either renders offline, a frame's span at a
// time as the game tells it that time has passed (the recording of a run), or is pulled by a
// player that wants the next samples now (the browser's audio graph).
#include <map>
#include <memory>
#include <vector>

#include "platform/media/AudioBackend.h"

namespace tsim {

class MixingAudioBackend : public AudioBackend {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr float kReferenceDistance = 20;  // metres within which a spatial voice is at full volume (as on OpenAL)
    static constexpr float kSpeedOfSound = 343;      // metres a second

    enum class Mode { Offline, Pulled };
    explicit MixingAudioBackend(Mode mode = Mode::Offline, int sampleRate = kSampleRate);

    VoiceId createVoice() override;
    void destroyVoice(VoiceId voice) override;
    void play(VoiceId voice, const AudioClip& clip, double fromSeconds) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setLoop(VoiceId voice, bool loop) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setPlacement(VoiceId voice, bool spatial, const Vec3& position) override;
    // Two poles (12 dB an octave), at the output rate: a wall takes the same treble whatever
    // the pitch of what sounds behind it.
    void setLowPass(VoiceId voice, float cutoffHz) override;
    void setListenerVolume(float volume) override;
    void setListenerPose(const Vec3& position, const Quat& rotation) override;
    // Offline: mixes `seconds` more onto the recording. Pulled: nothing (the player pulls).
    void advance(double seconds) override;

    // Mixes the next `frames` stereo frames (left, right, interleaved) into `out`, overwriting it.
    void mix(float* out, int frames);

    int sampleRate() const { return sampleRate_; }
    // The offline recording: interleaved stereo, unclamped (a peak above 1 is a clip).
    const std::vector<float>& recording() const { return recording_; }
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples;
        int clipRate = 0;
        double position = 0;  // in clip samples
        bool playing = false;
        bool paused = false;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        bool spatial = false;
        Vec3 where{0, 0, 0};
        float left = 0, right = 0;  // the gains the last block ended on
        bool gainsSet = false;
        float lowPass = 0;          // the share of the step a pole takes a sample; 0: no filter
        float distance = -1;        // from the listener when the last block was mixed; -1: not yet
        float doppler = 1;          // the pitch its motion toward or away from the listener gives
        float pole1 = 0, pole2 = 0;
    };

    void targetGains(const Voice& v, float& left, float& right) const;
    void followMotion(Voice& v, int frames);
    void mixVoice(Voice& v, float* out, int frames);

    Mode mode_;
    int sampleRate_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    float listenerVolume_ = 1;
    Vec3 listenerPosition_{0, 0, 0};
    Quat listenerRotation_{1, 0, 0, 0};
    double owedFrames_ = 0;  // the part of a frame the last span left over
    std::vector<float> recording_;
};

}  // namespace tsim
