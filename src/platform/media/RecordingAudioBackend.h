#pragma once
// The headless sound device: plays nothing, remembers the state of each voice as the last
// calls left it and keeps a log of the calls, for tests and for runs without a sound card.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/media/AudioBackend.h"

namespace tsim {

struct RecordedVoice {
    std::string clip;        // the clip of the last play
    bool playing = false;    // started and not stopped (a paused voice is still playing)
    bool paused = false;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool spatial = false;
    Vec3 position{0, 0, 0};
    double startedFrom = 0;  // seconds into the clip at the last play
    int plays = 0;           // play calls so far
};

class RecordingAudioBackend : public AudioBackend {
public:
    // The log keeps the most recent calls only, so a long headless run stays small.
    static constexpr size_t kLogLimit = 10000;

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
    void setListenerVolume(float volume) override;
    void setListenerPose(const Vec3& position, const Quat& rotation) override;

    // Null for a voice that does not exist (never made, or destroyed).
    const RecordedVoice* voice(VoiceId id) const;
    std::vector<VoiceId> voices() const;
    // Voices that are audible now: playing and not paused.
    std::vector<VoiceId> soundingVoices() const;
    float listenerVolume() const { return listenerVolume_; }
    Vec3 listenerPosition() const { return listenerPosition_; }

    // One line per call, e.g. "play 3 horn from 0", "volume 3 0.5", "destroy 3".
    const std::deque<std::string>& log() const { return log_; }
    // How many log lines are `text` or begin with it and a space: count("play 3") counts the
    // plays of voice 3 but not of voice 31.
    size_t count(const std::string& text) const;
    void clearLog() { log_.clear(); }
    // A call on a voice that does not exist is logged as "bad <call> <id>" and counted here.
    int badCalls() const { return badCalls_; }

private:
    RecordedVoice* find(VoiceId id, const char* call);
    void note(std::string line);

    std::map<VoiceId, RecordedVoice> voices_;
    VoiceId nextId_ = 1;
    std::deque<std::string> log_;
    float listenerVolume_ = 1;
    Vec3 listenerPosition_{0, 0, 0};
    int badCalls_ = 0;
};

}  // namespace tsim
