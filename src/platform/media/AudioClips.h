#pragma once
// The clip library. Components and content name clips ("horn", "click"); a name resolves to a
// clip added here, or else to the synthesiser's built-in recipe of that name.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioClip.h"

namespace tsim {

class AudioClips {
public:
    // Null when the name is neither added nor a recipe.
    static std::shared_ptr<const AudioClip> get(const std::string& name);
    static bool has(const std::string& name);
    // Adds or replaces the clip of that name; sources already playing the old one keep it.
    static std::shared_ptr<const AudioClip> add(std::shared_ptr<const AudioClip> clip);
    static std::vector<std::string> names();  // added clips and recipes
};

}  // namespace tsim
