#pragma once
// The audio of one engine: its audio sources, the listener's volume and pause, and the sound
// device. At the end of each frame it moves every playing sound on by the real frame time
// (times its pitch; the game's time scale does not slow sounds) and then tells the device
// what changed. A sound moves only once the device has started it, so a clip started in a
// frame (or between frames) is at 0 when that frame ends and at the next frame's time after
// the next. It lives as long as its engine and is made on first use.
#include <memory>
#include <vector>

#include "platform/media/AudioBackend.h"
#include "platform/media/AudioVoice.h"

namespace tsim {

class AudioSource;
class Engine;

class AudioSystem {
public:
    static AudioSystem& of(Engine& engine);
    static AudioSystem& current();  // of Engine::current()
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Headless by default: a recording backend.
    AudioBackend& backend() { return *backend_; }
    // Replaces the device; sounds that are playing start again on the new one where they are.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume);  // limited to 0..1
    // A paused listener holds every sound where it is; sources still report isPlaying.
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool paused) { listenerPaused_ = paused; }

    // The share of its volume that music keeps: kDuckedMusic while a ducking source plays,
    // gliding there in kDuckSeconds and back in kUnduckSeconds.
    static constexpr float kDuckedMusic = 0.3f, kDuckSeconds = 0.15f, kUnduckSeconds = 0.8f;
    float musicShare() const { return musicShare_; }

private:
    friend class AudioSource;
    explicit AudioSystem(Engine& engine);

    void add(AudioSource* source);
    void remove(AudioSource* source);
    void endOfFrame();
    void syncSource(AudioSource& source);
    void sync(AudioVoice& voice, bool loop, float volume, float pitch, bool spatial, const Vec3& position, float lowPass);
    void release(AudioVoice& voice);
    void syncListener(bool anySpatial);
    void duckMusic(double dt);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    float musicShare_ = 1;
    bool listenerSent_ = false;
    float sentListenerVolume_ = 1;
    bool poseSent_ = false;
    Vec3 sentListenerPosition_{0, 0, 0};
    Quat sentListenerRotation_{1, 0, 0, 0};
};

}  // namespace tsim
