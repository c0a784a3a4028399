#pragma once
// The sound device on OpenAL Soft. Each voice is an OpenAL source; each clip becomes one
// buffer of 16-bit samples, made the first time it plays and kept while the clip library
// holds the clip (a clip that is not in the library gets a buffer of its own voice, freed
// with it). The game's space is left-handed: positions reach OpenAL with Z turned round.
#include <map>
#include <memory>
#include <string>

#include "platform/media/AudioBackend.h"

namespace tsim {
class AudioClip;
}

namespace tsim::al {

class OpenAlBackend : public AudioBackend {
public:
    // Null, with the reason in `problem`, when there is no sound device.
    static std::unique_ptr<OpenAlBackend> open(std::string& problem);
    ~OpenAlBackend() override;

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
    // Through the device's filter extension where it has one (OpenAL Soft does).
    void setLowPass(VoiceId voice, float cutoffHz) override;
    void setListenerVolume(float volume) override;
    void setListenerPose(const Vec3& position, const Quat& rotation) override;

    std::string deviceName() const;

    // What the device itself reports of a voice, for checks and tools.
    enum class VoiceState { Missing, Initial, Playing, Paused, Stopped };
    VoiceState state(VoiceId voice) const;
    size_t cachedClips() const { return buffers_.size(); }

private:
    struct Device;
    // Where a thing was last placed and when: OpenAL's Doppler shift needs velocities, which the
    // game does not send, so they come from the places' change over the real time between them.
    struct Motion {
        Vec3 at{0, 0, 0};
        double seconds = -1;  // on the steady clock; -1: never placed
        Vec3 follow(const Vec3& now);
    };
    struct Voice {
        unsigned source = 0;
        unsigned ownBuffer = 0;  // a buffer for a clip outside the library
        bool playing = false;     // started and not stopped
        bool paused = false;      // paused by the game
        bool stillPitch = false;  // held because its pitch is 0
        unsigned filter = 0;      // its low-pass, once it had one
        Motion motion;
    };
    struct ClipBuffer {
        std::shared_ptr<const AudioClip> clip;  // held so its address stays unique
        unsigned buffer = 0;
    };

    explicit OpenAlBackend(std::unique_ptr<Device> device);
    Voice* find(VoiceId id);
    unsigned bufferFor(const AudioClip& clip, Voice& voice);
    void detach(Voice& voice);
    void applyRunState(Voice& voice);

    std::unique_ptr<Device> device_;
    std::map<VoiceId, Voice> voices_;
    std::map<const AudioClip*, ClipBuffer> buffers_;
    Motion listenerMotion_;
    VoiceId nextId_ = 1;
};

}  // namespace tsim::al
