#include "platform/backends/al/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/media/AudioClip.h"
#include "platform/media/AudioClips.h"

namespace tsim::al {

struct OpenAlBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // The filter extension's entry points; null where the device has none.
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

namespace {

// Converts the float samples to signed 16-bit mono; OpenAL places only mono buffers in space.
// Values are clamped first, since anything beyond 1 would overflow the integer: 0.5 becomes 16384
// after rounding, and 2.0 becomes 32767. The caller owns the returned buffer.
unsigned upload(const AudioClip& clip) {
    const std::vector<float>& samples = clip.samples();
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float s) { return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL refuses an empty buffer: a silent clip gets one zero sample.
    if (pcm.empty()) pcm.push_back(0);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.sampleRate());
    return buffer;
}

// Without a sound card or a sound server, opening the default device only fills the terminal
// with the sound libraries' complaints; a chosen driver (ALSOFT_DRIVERS) is always tried.
bool soundOutputLikely() {
#ifdef __EMSCRIPTEN__
    return true;  // the browser's Web Audio is always there
#endif
    if (std::getenv("ALSOFT_DRIVERS")) return true;
    // The exists overloads that take an error code do not throw, so an unreadable directory merely
    // counts as no sound server there.
    std::error_code ignored;
    if (std::filesystem::exists("/dev/snd", ignored)) return true;
    if (std::getenv("PULSE_SERVER")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (std::filesystem::exists(std::string(runtime) + "/pulse/native", ignored) ||
                       std::filesystem::exists(std::string(runtime) + "/pipewire-0", ignored));
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::string& problem) {
    if (!soundOutputLikely()) {
        problem = "no sound card or sound server found";
        return nullptr;
    }
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        problem = "no sound device could be opened";
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        problem = "the sound device refused a playback context";
        return nullptr;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    if (alcIsExtensionPresent(device->device, ALC_EXT_EFX_NAME)) {
        device->genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        device->deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        device->filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        device->filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        if (!device->genFilters || !device->deleteFilters || !device->filteri || !device->filterf) device->genFilters = nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlBackend::~OpenAlBackend() {
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        detach(v);
        alDeleteSources(1, &v.source);
        if (v.filter) device_->deleteFilters(1, &v.filter);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
}

std::string OpenAlBackend::deviceName() const {
    const ALCchar* name = alcGetString(device_->device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

OpenAlBackend::VoiceState OpenAlBackend::state(VoiceId id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return VoiceState::Missing;
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_PLAYING: return VoiceState::Playing;
        case AL_PAUSED: return VoiceState::Paused;
        case AL_STOPPED: return VoiceState::Stopped;
        // A source that has been created or rewound but not started ends up here.
        default: return VoiceState::Initial;
    }
}

OpenAlBackend::Voice* OpenAlBackend::find(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId OpenAlBackend::createVoice() {
    Voice v;
    alGenSources(1, &v.source);
    // A train is long and the chase view far behind it: full volume within 20 m, as the software mixer.
    alSourcef(v.source, AL_REFERENCE_DISTANCE, 20.0f);
    const VoiceId id = nextId_++;
    voices_[id] = v;
    return id;
}

// The source must not be playing or paused here, as OpenAL refuses to change its buffer then;
// callers stop it first. A shared buffer has no entry in ownBuffer and is therefore only unhooked,
// not deleted.
void OpenAlBackend::detach(Voice& v) {
    alSourcei(v.source, AL_BUFFER, 0);
    if (v.ownBuffer) {
        alDeleteBuffers(1, &v.ownBuffer);
        v.ownBuffer = 0;
    }
}

void OpenAlBackend::destroyVoice(VoiceId id) {
    Voice* v = find(id);
    if (!v) return;
    alSourceStop(v->source);
    detach(*v);
    alDeleteSources(1, &v->source);
    if (v->filter) device_->deleteFilters(1, &v->filter);
    voices_.erase(id);
}

// Tries the cache, then the library, then falls back to a private buffer. The voice must have been
// detached before, or an earlier ownBuffer would be overwritten and lost.
unsigned OpenAlBackend::bufferFor(const AudioClip& clip, Voice& voice) {
    if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second.buffer;
    // Only a clip the library holds can be cached by address: the held pointer keeps the
    // address from going to another clip.
    if (auto shared = AudioClips::get(clip.name()); shared.get() == &clip) {
        const unsigned buffer = upload(clip);
        buffers_[&clip] = ClipBuffer{std::move(shared), buffer};
        return buffer;
    }
    voice.ownBuffer = upload(clip);
    return voice.ownBuffer;
}

void OpenAlBackend::play(VoiceId id, const AudioClip& clip, double fromSeconds) {
    Voice* v = find(id);
    if (!v) return;
    alSourceStop(v->source);
    detach(*v);
    // Rewinding puts the source back in the initial state. Left as stopped, it would look to
    // applyRunState like a sound that has played out and would not start.
    alSourceRewind(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(bufferFor(clip, *v)));
    // Set before starting, so playback begins at the offset; negative times count as 0.
    alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(std::max(0.0, fromSeconds)));
    v->playing = true;
    // Starting a sound ends an earlier pause, but a near-zero pitch still holds: the source then
    // stays initial until setPitch raises it.
    v->paused = false;
    applyRunState(*v);
}

// Brings the source in line with the three flags of the voice. Pause and still pitch are separate
// reasons to hold, so raising the pitch of a paused voice does not start it, nor does resuming one
// whose pitch is still 0.
void OpenAlBackend::applyRunState(Voice& v) {
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    const bool shouldRun = v.playing && !v.paused && !v.stillPitch;
    // A sound that has played out stays over: resuming it must not start it again.
    if (shouldRun && (state == AL_INITIAL || state == AL_PAUSED)) {
        alSourcePlay(v.source);
    } else if (!shouldRun && state == AL_PLAYING) {
        alSourcePause(v.source);
    }
}

void OpenAlBackend::stop(VoiceId id) {
    if (Voice* v = find(id)) {
        alSourceStop(v->source);
        // With this flag cleared, a later resume or setPitch leaves the voice silent; only play
        // starts it again.
        v->playing = false;
        v->paused = false;
    }
}

void OpenAlBackend::pause(VoiceId id) {
    if (Voice* v = find(id)) {
        v->paused = true;
        applyRunState(*v);
    }
}

void OpenAlBackend::resume(VoiceId id) {
    if (Voice* v = find(id)) {
        v->paused = false;
        applyRunState(*v);
    }
}

void OpenAlBackend::setLoop(VoiceId id, bool loop) {
    if (Voice* v = find(id)) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::setVolume(VoiceId id, float volume) {
    if (Voice* v = find(id)) alSourcef(v->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

// Any pitch up to 0.001 counts as still, and so do negative values and NaN, because the test is a
// negated greater-than. Higher values are capped at 3. While the voice is still, the source keeps
// its last pitch.
void OpenAlBackend::setPitch(VoiceId id, float pitch) {
    Voice* v = find(id);
    if (!v) return;
    // OpenAL cannot play at pitch 0: the voice holds where it is instead.
    v->stillPitch = !(pitch > 0.001f);
    if (!v->stillPitch) alSourcef(v->source, AL_PITCH, std::min(pitch, 3.0f));
    if (v->playing) applyRunState(*v);
}

void OpenAlBackend::setPlacement(VoiceId id, bool spatial, const Vec3& p) {
    Voice* v = find(id);
    if (!v) return;
    alSourcei(v->source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    if (spatial) {
        alSource3f(v->source, AL_POSITION, p.x, p.y, -p.z);
        const Vec3 velocity = v->motion.follow(p);
        alSource3f(v->source, AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    } else {
        alSource3f(v->source, AL_POSITION, 0, 0, 0);
        alSource3f(v->source, AL_VELOCITY, 0, 0, 0);
        v->motion = Motion{};
    }
}

void OpenAlBackend::setLowPass(VoiceId id, float cutoffHz) {
    Voice* v = find(id);
    if (!v || !device_->genFilters) return;
    if (!(cutoffHz > 0)) {
        if (v->filter) alSourcei(v->source, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    if (!v->filter) {
        device_->genFilters(1, &v->filter);
        device_->filteri(v->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        device_->filterf(v->filter, AL_LOWPASS_GAIN, 1.0f);
    }
    // The extension sets the treble's gain at 5 kHz: what two poles at the cutoff leave there.
    const float ratio = 5000.0f / cutoffHz;
    device_->filterf(v->filter, AL_LOWPASS_GAINHF, std::clamp(1.0f / (1.0f + ratio * ratio), 0.0f, 1.0f));
    alSourcei(v->source, AL_DIRECT_FILTER, static_cast<ALint>(v->filter));
}

Vec3 OpenAlBackend::Motion::follow(const Vec3& now) {
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    Vec3 velocity(0, 0, 0);
    const double dt = t - seconds;
    if (seconds >= 0 && dt > 1e-4 && dt < 0.5) {
        velocity = (now - at) / static_cast<float>(dt);
        // Faster than half the speed of sound is a jump (a new view), not a motion.
        if (glm::length(velocity) > 170.0f) velocity = Vec3(0, 0, 0);
    }
    at = now;
    seconds = t;
    return velocity;
}

void OpenAlBackend::setListenerVolume(float volume) { alListenerf(AL_GAIN, std::clamp(volume, 0.0f, 1.0f)); }

void OpenAlBackend::setListenerPose(const Vec3& p, const Quat& r) {
    const Vec3 forward = r * Vec3(0, 0, 1), up = r * Vec3(0, 1, 0);
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    const Vec3 velocity = listenerMotion_.follow(p);
    alListener3f(AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    const ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace tsim::al
