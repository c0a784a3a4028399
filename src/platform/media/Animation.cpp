#include "platform/media/Animation.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AnimationClips.h"
#include "platform/media/AnimationSampler.h"
#include "platform/time/Time.h"

namespace tsim {

TSIM_REGISTER(Animation);

void Animation::describe(TypeInfo& t) {
    t.field("clip", &Animation::clip_);
    t.field("clips", &Animation::clips_);
    t.field("playAutomatically", &Animation::playAutomatically_);
    t.method("Play", &Animation::playFromBinding);
    t.method("Stop", &Animation::Stop);
    t.method("Rewind", &Animation::Rewind);
}

bool Animation::owns(const std::string& name) const {
    return !name.empty() && (name == clip_ || std::find(clips_.begin(), clips_.end(), name) != clips_.end());
}

bool Animation::Play() {
    if (clip_.empty()) {
        reportSceneError(*this, "clip", kNotSetText);
        return false;
    }
    return Play(clip_);
}

bool Animation::Play(const std::string& name) {
    if (!owns(name)) {
        reportSceneError(*this, "Play", "\"" + name + "\" is not one of its clips");
        return false;
    }
    if (playing_ && current_ == name) return true;
    auto found = AnimationClips::get(name);
    if (!found) {
        reportSceneError(*this, "Play", "no animation clip named \"" + name + "\"");
        return false;
    }
    current_ = name;
    playingClip_ = std::move(found);
    playing_ = true;
    Rewind();
    return true;
}

void Animation::Rewind() {
    if (!playing_) return;
    elapsed_ = 0;
    // Remembers the frame of the start so that Update skips it; otherwise the clip would move at
    // once if this component updates after the caller of Play.
    startedFrame_ = gameObject().engine().time().frameCount;
    sample();
}

void Animation::Stop() { playing_ = false; }

void Animation::playFromBinding(const std::string& name) {
    if (name.empty())
        Play();
    else
        Play(name);
}

void Animation::OnEnable() {
    // The empty-name test keeps an object without a default clip from logging an error on enable.
    if (playAutomatically_ && !playing_ && !clip_.empty()) Play();
}

void Animation::sample() {
    AnimationSampler::apply(*playingClip_, current_, playingClip_->sampleTime(elapsed_), gameObject());
}

void Animation::Update() {
    if (!playing_ || startedFrame_ == gameObject().engine().time().frameCount) return;
    elapsed_ += Time::deltaTime();
    sample();
    // Checked after sampling so the end pose is applied. A Once clip of 1 s going from 0.98 to
    // 1.03 is sampled at 1.0, then stops.
    if (playingClip_->finished(elapsed_)) playing_ = false;
}

}  // namespace tsim
