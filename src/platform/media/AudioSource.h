#pragma once
// A sound player on a scene object. Its clip is named (see AudioClips); Play starts it from
// the beginning, Pause and UnPause hold and continue it, Stop ends it, and PlayOneShot adds a
// sound on top without touching the main clip. Playback runs in real time times the pitch, so
// a paused game (time scale 0) keeps its sounds going, and pitch 0 holds a sound in place.
// Time counts from the end of the frame that hands the sound to the device (see AudioSystem).
// Disabling the source or deactivating its object stops it; playOnAwake plays it each time
// it is enabled.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/media/AudioVoice.h"

namespace tsim {

class AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
    TSIM_TYPE(AudioSource, Behaviour)
public:
    static constexpr float kMaxPitch = 3;

    static void describe(TypeInfo& t);
    ~AudioSource() override;

    const std::string& clip() const { return clip_; }
    // A different clip stops the source (as a new record stops the old one); the same is a no-op.
    void setClip(const std::string& name);
    std::shared_ptr<const AudioClip> clipAsset() const;  // null when the name is unknown

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    // Spatial sources sound from their object's position; others play flat.
    bool spatial() const { return spatial_; }
    void setSpatial(bool on) { spatial_ = on; }
    // Music steps back while a sound that must be heard (the horn, an announcement) plays.
    bool music() const { return music_; }
    void setMusic(bool on) { music_ = on; }
    bool ducksMusic() const { return ducksMusic_; }
    void setDucksMusic(bool on) { ducksMusic_ = on; }
    // Heard through a wall: the treble above this many hertz is lost; 0 (as set up) hears all.
    float lowPass() const { return lowPass_; }
    void setLowPass(float cutoffHz) { lowPass_ = cutoffHz > 0 ? cutoffHz : 0; }

    // The values the device gets: volume 0..1 (0 when muted), pitch 0..3.
    float effectiveVolume() const;
    float effectivePitch() const;

    void Play();  // from the start, also when already playing or paused
    void Stop();  // the main clip and every one-shot
    void Pause();
    void UnPause();
    // The main clip is playing: started, not paused, not stopped and not played out.
    bool isPlaying() const { return main_.active && !main_.paused; }
    bool isPaused() const { return main_.active && main_.paused; }

    // Seconds into the main clip. Setting it moves a playing or paused clip (limited to the
    // clip's length); a stopped source always plays from the start.
    double time() const { return main_.position; }
    void setTime(double seconds);

    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    size_t oneShotCount() const { return oneShots_.size(); }

    // Plays a clip at a world position on a temporary object that removes itself when done.
    static void PlayClipAtPoint(const std::string& clip, const Vec3& position, float volume = 1);

    // The device voice of the main clip (-1 before it first plays), for tests and tools.
    VoiceId voice() const { return main_.sent.id; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    bool canPlay(const char* what) const;
    AudioSystem& system();

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool spatial_ = false;
    bool music_ = false;
    bool ducksMusic_ = false;
    float lowPass_ = 0;

    AudioVoice main_;
    std::vector<AudioVoice> oneShots_;
    AudioSystem* system_ = nullptr;  // set on first play; the system outlives every source
    bool destroyWhenDone_ = false;
};

}  // namespace tsim
