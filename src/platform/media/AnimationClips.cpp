/*
 * Holds clips by name in one map for the whole process. Clips are put in order on the way in and
 * are constant afterwards, so players can share them through shared pointers and sample them
 * without checking the keys again.
 */
#include "platform/media/AnimationClips.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tsim {

namespace {
// A local static is built on first use, so static initialisers in other files can already add
// clips.
std::map<std::string, std::shared_ptr<const AnimationClip>>& animationLibrary() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    return clips;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClips::get(const std::string& name) {
    auto it = animationLibrary().find(name);
    return it == animationLibrary().end() ? nullptr : it->second;
}

bool AnimationClips::has(const std::string& name) { return animationLibrary().count(name) > 0; }

std::shared_ptr<const AnimationClip> AnimationClips::add(const std::string& name, AnimationClip clip) {
    // Sampling searches keys by time, so they must be numbers in order.
    for (AnimationTrack& t : clip.tracks) {
        // A NaN time would break the ordering that the sort and the later search need, so these
        // keys go first.
        std::erase_if(t.keys, [](const Keyframe& k) { return !std::isfinite(k.time); });
        // Stable, so keys with equal times keep their given order; between other keys, such a pair
        // makes a jump to the later one's value.
        std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }
    auto shared = std::make_shared<const AnimationClip>(std::move(clip));
    animationLibrary()[name] = shared;
    return shared;
}

std::vector<std::string> AnimationClips::names() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : animationLibrary()) out.push_back(name);
    return out;
}

}  // namespace tsim
