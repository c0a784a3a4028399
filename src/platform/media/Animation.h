#pragma once
// Plays animation clips on its object. `clip` is the default clip and `clips` the others it
// may play, all by name from the AnimationClips library. One clip plays at a time.
//
// Time: clips advance in game time in this component's Update, so a time scale of 0 freezes
// them and a disabled Animation (or one on an inactive object) holds its pose. Play poses the
// object at the clip's start at once; the clip moves from the next frame on, whatever the
// update order of the behaviour that called Play.
//
// Play of the clip that is already playing carries on without rewinding (Rewind restarts it);
// Play of another clip stops the first. Stop leaves the object in its current pose.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/media/AnimationClip.h"

namespace tsim {

class Animation : public Behaviour {
    TSIM_TYPE(Animation, Behaviour)
public:
    static void describe(TypeInfo& t);

    const std::string& clip() const { return clip_; }
    void setClip(std::string name) { clip_ = std::move(name); }
    const std::vector<std::string>& clips() const { return clips_; }
    void setClips(std::vector<std::string> names) { clips_ = std::move(names); }
    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool on) { playAutomatically_ = on; }

    // False, with an error logged once, when the name is not one of this Animation's clips or
    // the library does not know it.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    void Rewind();  // the playing clip back to its start

    bool isPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    const std::string& currentClip() const { return current_; }  // the last clip played
    double time() const { return elapsed_; }                      // seconds since it started

    void OnEnable() override;
    void Update() override;

private:
    void playFromBinding(const std::string& name);  // "" plays the default clip
    bool owns(const std::string& name) const;
    void sample();

    std::string clip_;
    std::vector<std::string> clips_;
    bool playAutomatically_ = false;

    std::string current_;
    std::shared_ptr<const AnimationClip> playingClip_;
    bool playing_ = false;
    double elapsed_ = 0;
    unsigned long long startedFrame_ = 0;
};

}  // namespace tsim
