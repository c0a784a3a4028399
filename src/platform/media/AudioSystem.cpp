#include "platform/media/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Camera.h"
#include "platform/media/RecordingAudioBackend.h"

namespace tsim {

namespace {
// Plain pointers that own nothing; the destructor erases its entry so that a later engine at the
// same address cannot find a dead system. The map is per thread, so use an engine's audio from one
// thread.
thread_local std::map<Engine*, AudioSystem*> g_systems;
}  // namespace

AudioSystem& AudioSystem::of(Engine& engine) {
    if (auto it = g_systems.find(&engine); it != g_systems.end()) return *it->second;
    // The engine's end-of-frame hook owns the system, so the system goes when the engine's
    // hooks go: after every object (and so every source) is gone.
    std::shared_ptr<AudioSystem> system(new AudioSystem(engine));
    AudioSystem* raw = system.get();
    g_systems[&engine] = raw;
    engine.addHook(FramePhase::EndOfFrame, [system] { system->endOfFrame(); });
    return *raw;
}

AudioSystem& AudioSystem::current() { return of(Engine::current()); }

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // Sources still registered lose their link, so they hold no pointer to a system that is gone.
    for (AudioSource* s : sources_) s->system_ = nullptr;
    g_systems.erase(&engine_);
}

// A null backend is replaced by a recording one, so backend_ is never null. Voice ids belong to
// the old device, so each Sent record is reset: the next sync then creates a voice, sends all its
// settings and plays from the kept position.
void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<RecordingAudioBackend>();
    backend_ = std::move(backend);
    auto restart = [](AudioVoice& v) {
        v.sent = AudioVoice::Sent{};
        if (v.active) ++v.generation;
    };
    for (AudioSource* s : sources_) {
        restart(s->main_);
        for (AudioVoice& shot : s->oneShots_) restart(shot);
    }
    // Makes syncListener send the volume and pose again even if neither has changed.
    listenerSent_ = false;
    poseSent_ = false;
}

void AudioSystem::setListenerVolume(float volume) {
    // NaN and infinity both give silence rather than reaching the clamp.
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSystem::add(AudioSource* source) { sources_.push_back(source); }

void AudioSystem::remove(AudioSource* source) {
    release(source->main_);
    for (AudioVoice& shot : source->oneShots_) release(shot);
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

// Resetting the record puts the id back to -1, so releasing the same voice twice destroys it once.
void AudioSystem::release(AudioVoice& voice) {
    if (voice.sent.id >= 0) backend_->destroyVoice(voice.sent.id);
    voice.sent = AudioVoice::Sent{};
}

void AudioSystem::endOfFrame() {
    const double dt = engine_.time().unscaledDeltaTime;
    // The span that just passed sounded as the device was last told; then come the changes.
    backend_->advance(dt);
    duckMusic(dt);
    bool anySpatial = false;
    for (AudioSource* s : std::vector<AudioSource*>(sources_)) {
        if (!listenerPaused_) {
            const double step = dt * s->effectivePitch();
            s->main_.advance(step, s->loop_);
            for (AudioVoice& shot : s->oneShots_) shot.advance(step, false);
        }
        syncSource(*s);
        anySpatial = anySpatial || (s->spatial_ && (s->main_.active || !s->oneShots_.empty()));
        if (s->destroyWhenDone_ && !s->main_.active && s->oneShots_.empty() && !s->gameObject().destroyed())
            engine_.destroy(&s->gameObject());
    }
    syncListener(anySpatial);
}

void AudioSystem::duckMusic(double dt) {
    bool ducked = false;
    for (const AudioSource* s : sources_) ducked = ducked || (s->ducksMusic_ && (s->isPlaying() || !s->oneShots_.empty()));
    const float target = ducked ? kDuckedMusic : 1.0f;
    const float rate = (1.0f - kDuckedMusic) / (ducked ? kDuckSeconds : kUnduckSeconds);
    musicShare_ = math::moveTowards(musicShare_, target, rate * static_cast<float>(dt));
}

void AudioSystem::syncSource(AudioSource& s) {
    const float volume = s.effectiveVolume() * (s.music_ ? musicShare_ : 1.0f);
    const float pitch = s.effectivePitch();
    const Vec3 position = s.spatial_ ? s.transform().position() : Vec3(0, 0, 0);
    sync(s.main_, s.loop_, volume, pitch, s.spatial_, position, s.lowPass_);
    for (AudioVoice& shot : s.oneShots_) {
        if (shot.active)
            sync(shot, false, std::min(1.0f, volume * shot.volumeScale), pitch, s.spatial_, position, s.lowPass_);
        else
            release(shot);  // played out or stopped: its device voice goes
    }
    s.oneShots_.erase(std::remove_if(s.oneShots_.begin(), s.oneShots_.end(), [](const AudioVoice& v) { return !v.active; }),
                      s.oneShots_.end());
}

void AudioSystem::sync(AudioVoice& v, bool loop, float volume, float pitch, bool spatial, const Vec3& position, float lowPass) {
    AudioVoice::Sent& sent = v.sent;
    if (!v.active || !v.clip) {
        if (sent.id >= 0 && sent.playing) {
            backend_->stop(sent.id);
            sent.playing = false;
            sent.paused = false;
        }
        return;
    }
    if (sent.id < 0) {
        sent = AudioVoice::Sent{};
        sent.id = backend_->createVoice();
    }
    const bool all = sent.fresh;
    sent.fresh = false;
    if (all || loop != sent.loop) backend_->setLoop(sent.id, sent.loop = loop);
    if (all || volume != sent.volume) backend_->setVolume(sent.id, sent.volume = volume);
    if (all || pitch != sent.pitch) backend_->setPitch(sent.id, sent.pitch = pitch);
    if (all || lowPass != sent.lowPass) backend_->setLowPass(sent.id, sent.lowPass = lowPass);
    if (all || spatial != sent.spatial || (spatial && position != sent.position)) {
        sent.spatial = spatial;
        sent.position = position;
        backend_->setPlacement(sent.id, spatial, position);
    }
    if (v.generation != sent.generation) {
        backend_->play(sent.id, *v.clip, v.position);
        sent.generation = v.generation;
        sent.playing = true;
        sent.paused = false;
    }
    const bool paused = v.paused || listenerPaused_;
    if (paused != sent.paused) {
        if (paused)
            backend_->pause(sent.id);
        else
            backend_->resume(sent.id);
        sent.paused = paused;
    }
}

void AudioSystem::syncListener(bool anySpatial) {
    if (!listenerSent_ || listenerVolume_ != sentListenerVolume_) {
        backend_->setListenerVolume(listenerVolume_);
        sentListenerVolume_ = listenerVolume_;
        listenerSent_ = true;
    }
    // Only spatial sounds care where the listener is; finding the camera costs a scan.
    if (!anySpatial) return;
    const Camera* camera = Camera::main(engine_);
    // Without a camera the device keeps the last pose it was sent.
    if (!camera) return;
    const Vec3 p = camera->transform().position();
    const Quat r = camera->transform().rotation();
    if (poseSent_ && p == sentListenerPosition_ && r == sentListenerRotation_) return;
    backend_->setListenerPose(p, r);
    sentListenerPosition_ = p;
    sentListenerRotation_ = r;
    poseSent_ = true;
}

}  // namespace tsim
