#pragma once
// What a sound device must do. The audio system drives it once per frame from the state of
// the audio sources, sending only what changed since the last frame; a voice is one playing
// sound (an audio source's main clip, or one of its one-shots).
//
// A new or restarted voice receives its loop, volume, pitch and placement before `play`.
// Pitch 0 means the voice holds still; a device that cannot play at pitch 0 pauses it.
// Volumes here are the voice's own (mute already applied); the listener volume is separate.
#include "platform/core/Math.h"

namespace tsim {

class AudioClip;

using VoiceId = int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId createVoice() = 0;
    virtual void destroyVoice(VoiceId voice) = 0;  // stops it first

    // Starts (or restarts) the clip at `fromSeconds`; the clip stays alive while the voice plays it.
    virtual void play(VoiceId voice, const AudioClip& clip, double fromSeconds) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;

    virtual void setLoop(VoiceId voice, bool loop) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;  // 0..1
    virtual void setPitch(VoiceId voice, float pitch) = 0;    // 0..3
    // A spatial voice sounds from its world position; others play flat, beside the listener.
    virtual void setPlacement(VoiceId voice, bool spatial, const Vec3& position) = 0;
    // A muffled voice (heard through a wall) loses its treble above `cutoffHz`; 0 hears it in
    // full. A device without filters plays it in full.
    virtual void setLowPass(VoiceId /*voice*/, float /*cutoffHz*/) {}

    virtual void setListenerVolume(float volume) = 0;  // 0..1, applies to every voice
    virtual void setListenerPose(const Vec3& position, const Quat& rotation) = 0;

    // The frame's worth of time has passed for the sounds as they were last told: a device
    // that plays in real time needs nothing here; one that renders offline mixes that span.
    virtual void advance(double /*seconds*/) {}
};

}  // namespace tsim
