#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioClips.h"
#include "platform/media/AudioSystem.h"

namespace tsim {

TSIM_REGISTER(AudioSource);

void AudioSource::describe(TypeInfo& t) {
    t.soundName("clip", &AudioSource::clip_);
    t.field("loop", &AudioSource::loop_);
    t.field("volume", &AudioSource::volume_);
    t.field("pitch", &AudioSource::pitch_);
    t.field("mute", &AudioSource::mute_);
    t.field("playOnAwake", &AudioSource::playOnAwake_);
    t.field("spatial", &AudioSource::spatial_);
    t.field("music", &AudioSource::music_);
    t.field("ducksMusic", &AudioSource::ducksMusic_);
    t.field("lowPass", &AudioSource::lowPass_);
    t.method("Play", &AudioSource::Play);
    t.method("Stop", &AudioSource::Stop);
    t.method("Pause", &AudioSource::Pause);
    t.method("UnPause", &AudioSource::UnPause);
}

AudioSource::~AudioSource() {
    // A source that never played has no system to leave.
    if (system_) system_->remove(this);
}

// Joins the system once and keeps the pointer. It needs the object's engine, so it is called when
// a sound starts and not at construction.
AudioSystem& AudioSource::system() {
    if (!system_) {
        system_ = &AudioSystem::of(gameObject().engine());
        system_->add(this);
    }
    return *system_;
}

void AudioSource::setClip(const std::string& name) {
    if (name == clip_) return;
    clip_ = name;
    // Only the main voice is reset; one-shots play on.
    main_.active = false;
    main_.paused = false;
    main_.position = 0;
}

std::shared_ptr<const AudioClip> AudioSource::clipAsset() const { return AudioClips::get(clip_); }

float AudioSource::effectiveVolume() const {
    // The finite test is needed because clamp passes NaN through. A broken volume gives silence,
    // while a broken pitch below gives normal speed.
    if (mute_ || !std::isfinite(volume_)) return 0;
    return std::clamp(volume_, 0.0f, 1.0f);
}

float AudioSource::effectivePitch() const {
    if (!std::isfinite(pitch_)) return 1;
    // A negative pitch becomes 0 and holds the sound in place rather than playing it backwards; 5
    // becomes 3.
    return std::clamp(pitch_, 0.0f, kMaxPitch);
}

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled() && !gameObject().destroyed()) return true;
    log::warning(gameObject().name() + "/AudioSource." + what + ": the source is disabled or its object inactive");
    return false;
}

void AudioSource::Play() {
    if (!canPlay("Play")) return;
    auto c = clipAsset();
    if (!c) {
        reportSceneError(*this, "clip", clip_.empty() ? kNotSetText : noneNamed(NameOf::Sound, clip_));
        return;
    }
    system();
    main_.start(std::move(c));
}

void AudioSource::Stop() {
    main_.active = false;
    main_.paused = false;
    main_.position = 0;
    // One-shots are only marked inactive here and stay in the list, so oneShotCount does not drop
    // at once.
    for (AudioVoice& shot : oneShots_) shot.active = false;
}

void AudioSource::Pause() {
    // Copies the active flag instead of setting true, so a stopped voice is not left marked as
    // paused.
    main_.paused = main_.active;
    for (AudioVoice& shot : oneShots_) shot.paused = shot.active;
}

void AudioSource::UnPause() {
    main_.paused = false;
    for (AudioVoice& shot : oneShots_) shot.paused = false;
}

void AudioSource::setTime(double seconds) {
    // A stopped source ignores the call. NaN is turned away because clamp would let it through
    // into the position.
    if (!main_.active || !main_.clip || !std::isfinite(seconds)) return;
    main_.position = std::clamp(seconds, 0.0, main_.clip->length());
    ++main_.generation;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (!canPlay("PlayOneShot")) return;
    auto c = AudioClips::get(clip);
    if (!c) {
        reportSceneError(*this, "PlayOneShot", noneNamed(NameOf::Sound, clip));
        return;
    }
    system();
    AudioVoice shot;
    shot.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    shot.start(std::move(c));
    oneShots_.push_back(std::move(shot));
}

void AudioSource::PlayClipAtPoint(const std::string& clip, const Vec3& position, float volume) {
    if (!AudioClips::has(clip)) {
        log::errorOnce("AudioSource.PlayClipAtPoint: " + noneNamed(NameOf::Sound, clip));
        return;
    }
    SceneObject* holder = Engine::current().createObject("One shot audio");
    holder->transform().setPosition(position);
    auto* source = holder->AddComponent<AudioSource>();
    source->clip_ = clip;
    source->volume_ = volume;
    source->spatial_ = true;
    source->destroyWhenDone_ = true;
    source->Play();
    if (!source->isPlaying()) Destroy(holder);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

// Stopping also resets the position, so enabling the source again does not continue the old sound;
// it starts afresh if playOnAwake_ is set.
void AudioSource::OnDisable() { Stop(); }

}  // namespace tsim
