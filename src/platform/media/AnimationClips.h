#pragma once
// The animation clip library: clips by name, shared by every Animation that lists them.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AnimationClip.h"

namespace tsim {

class AnimationClips {
public:
    static std::shared_ptr<const AnimationClip> get(const std::string& name);  // null if unknown
    static bool has(const std::string& name);
    // Adds or replaces; an Animation playing the old clip keeps it until it plays again.
    static std::shared_ptr<const AnimationClip> add(const std::string& name, AnimationClip clip);
    static std::vector<std::string> names();
};

}  // namespace tsim
