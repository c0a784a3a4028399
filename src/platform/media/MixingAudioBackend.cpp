#include "platform/media/MixingAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/media/AudioClip.h"
#include "platform/media/AudioClips.h"

namespace tsim {

namespace {

// A library clip is shared and outlives the voice by itself; any other clip is copied, since
// its owner may let it go while the voice still plays it.
std::shared_ptr<const std::vector<float>> keep(const AudioClip& clip) {
    if (auto shared = AudioClips::get(clip.name()); shared && shared.get() == &clip)
        return std::shared_ptr<const std::vector<float>>(shared, &shared->samples());
    return std::make_shared<const std::vector<float>>(clip.samples());
}

}  // namespace

MixingAudioBackend::MixingAudioBackend(Mode mode, int sampleRate) : mode_(mode), sampleRate_(std::max(1, sampleRate)) {}

VoiceId MixingAudioBackend::createVoice() {
    const VoiceId id = nextId_++;
    voices_[id] = Voice{};
    return id;
}

void MixingAudioBackend::destroyVoice(VoiceId id) { voices_.erase(id); }

void MixingAudioBackend::play(VoiceId id, const AudioClip& clip, double fromSeconds) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    v.samples = keep(clip);
    v.clipRate = clip.sampleRate();
    v.position = std::max(0.0, fromSeconds) * v.clipRate;
    v.playing = !v.samples->empty();
    v.paused = false;
    v.distance = -1;
}

void MixingAudioBackend::stop(VoiceId id) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.playing = false;
}
void MixingAudioBackend::pause(VoiceId id) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = true;
}
void MixingAudioBackend::resume(VoiceId id) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = false;
}
void MixingAudioBackend::setLoop(VoiceId id, bool loop) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.loop = loop;
}
void MixingAudioBackend::setVolume(VoiceId id, float volume) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}
void MixingAudioBackend::setPitch(VoiceId id, float pitch) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 3.0f) : 0.0f;
}
void MixingAudioBackend::setPlacement(VoiceId id, bool spatial, const Vec3& position) {
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.spatial = spatial;
        it->second.where = position;
    }
}
void MixingAudioBackend::setLowPass(VoiceId id, float cutoffHz) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    const bool filtered = std::isfinite(cutoffHz) && cutoffHz > 0 && cutoffHz < 0.45f * static_cast<float>(sampleRate_);
    it->second.lowPass = filtered ? 1 - std::exp(-2 * 3.14159265f * cutoffHz / static_cast<float>(sampleRate_)) : 0;
}

void MixingAudioBackend::setListenerVolume(float volume) {
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}
void MixingAudioBackend::setListenerPose(const Vec3& position, const Quat& rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

void MixingAudioBackend::targetGains(const Voice& v, float& left, float& right) const {
    float gain = v.volume * listenerVolume_;
    float pan = 0;
    if (v.spatial) {
        const Vec3 offset = v.where - listenerPosition_;
        const float d = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        gain *= kReferenceDistance / std::max(kReferenceDistance, d);
        if (d > 1e-3f) {
            const Vec3 local = glm::inverse(listenerRotation_) * offset;  // +X is the listener's right
            pan = std::clamp(local.x / d, -1.0f, 1.0f);
        }
    }
    // Equal power across the stereo field; the middle is full volume on both sides.
    left = gain * std::sqrt(1 - pan);
    right = gain * std::sqrt(1 + pan);
}

// The rate the distance changes at over the span just mixed gives the Doppler shift; smoothed,
// since positions arrive a game frame at a time.
void MixingAudioBackend::followMotion(Voice& v, int frames) {
    if (!v.spatial) {
        v.distance = -1;
        v.doppler = 1;
        return;
    }
    const Vec3 offset = v.where - listenerPosition_;
    const float d = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    if (v.distance >= 0 && frames > 0) {
        const float away = (d - v.distance) * static_cast<float>(sampleRate_) / static_cast<float>(frames);
        // Beyond half the speed of sound it is a jump (a new view), not a motion.
        const float target = std::fabs(away) < kSpeedOfSound / 2 ? kSpeedOfSound / (kSpeedOfSound + away) : 1.0f;
        v.doppler += (target - v.doppler) * std::min(1.0f, static_cast<float>(frames) / (0.05f * static_cast<float>(sampleRate_)));
    }
    v.distance = d;
}

void MixingAudioBackend::mixVoice(Voice& v, float* out, int frames) {
    followMotion(v, frames);
    float left, right;
    targetGains(v, left, right);
    if (!v.gainsSet) {
        v.left = left;
        v.right = right;
        v.gainsSet = true;
    }
    const std::vector<float>& s = *v.samples;
    const double size = static_cast<double>(s.size());
    const double step = static_cast<double>(v.pitch) * v.doppler * v.clipRate / sampleRate_;
    // The gain glides to its new value over at most 10 ms, so steps in volume do not click.
    const int ramp = std::max(1, std::min(frames, sampleRate_ / 100));
    const float dl = (left - v.left) / static_cast<float>(ramp), dr = (right - v.right) / static_cast<float>(ramp);
    for (int i = 0; i < frames; ++i) {
        if (i < ramp) {
            v.left += dl;
            v.right += dr;
        }
        const size_t k = static_cast<size_t>(v.position);
        const double frac = v.position - static_cast<double>(k);
        const size_t next = k + 1 < s.size() ? k + 1 : (v.loop ? 0 : k);
        float sample = static_cast<float>(s[k] + (s[next] - s[k]) * frac);
        if (v.lowPass > 0) {
            v.pole1 += v.lowPass * (sample - v.pole1);
            v.pole2 += v.lowPass * (v.pole1 - v.pole2);
            sample = v.pole2;
        }
        out[2 * i] += sample * v.left;
        out[2 * i + 1] += sample * v.right;
        v.position += step;
        if (v.position >= size) {
            if (!v.loop) {
                v.playing = false;
                break;
            }
            v.position = std::fmod(v.position, size);
        }
    }
    v.left = left;
    v.right = right;
}

void MixingAudioBackend::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    for (auto& [id, v] : voices_) {
        if (!v.playing || v.paused || !v.samples || v.samples->empty() || v.pitch <= 0) continue;
        mixVoice(v, out, frames);
    }
}

void MixingAudioBackend::advance(double seconds) {
    if (mode_ != Mode::Offline || !(seconds > 0)) return;
    owedFrames_ += seconds * sampleRate_;
    const int frames = static_cast<int>(std::floor(owedFrames_));
    owedFrames_ -= frames;
    if (frames <= 0) return;
    const size_t at = recording_.size();
    recording_.resize(at + 2 * static_cast<size_t>(frames));
    mix(recording_.data() + at, frames);
}

}  // namespace tsim
