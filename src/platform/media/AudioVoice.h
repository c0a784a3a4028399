#pragma once
// One sound of an audio source (its main clip or a one-shot): where playback is, as the game
// sees it, and what the sound device was last told about it.
#include <cmath>
#include <memory>

#include "platform/core/Math.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/AudioClip.h"

namespace tsim {

struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;      // seconds into the clip
    bool active = false;      // started and neither stopped nor played out; a paused voice is active
    bool paused = false;
    float volumeScale = 1;    // a one-shot's share of its source's volume
    int generation = 0;       // bumped by every start and seek: the device must start the clip afresh

    struct Sent {
        VoiceId id = -1;      // no device voice yet
        bool fresh = true;    // no settings sent yet
        int generation = -1;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        float volume = 0;
        float pitch = 0;
        bool spatial = false;
        Vec3 position{0, 0, 0};
        float lowPass = 0;
    } sent;

    void start(std::shared_ptr<const AudioClip> c) {
        clip = std::move(c);
        position = 0;
        active = true;
        paused = false;
        ++generation;
    }

    // The device has been told of the latest start or seek: only then does playback move,
    // so `position` is always the time since the device began the sound.
    bool onDevice() const { return sent.generation == generation; }

    // Moves playback on by `seconds` of clip time. A clip that is not looping ends at its
    // length; a looping one wraps.
    void advance(double seconds, bool loop) {
        if (!active || paused || !clip || !onDevice()) return;
        const double length = clip->length();
        position += seconds;
        if (position < length - 1e-9) return;
        if (loop && length > 0) {
            position = std::fmod(position, length);
        } else {
            active = false;
            position = 0;
        }
    }
};

}  // namespace tsim
