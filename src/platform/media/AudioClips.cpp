/*
 * Resolves sound names from two sources: clips stored in a process-wide map, and the synthesiser's
 * recipes. A recipe becomes a clip the first time get asks for it and is stored like an added one,
 * so later calls share it.
 */
#include "platform/media/AudioClips.h"

#include <algorithm>
#include <map>

namespace tsim {

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>>& audioLibrary() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClips::get(const std::string& name) {
    auto& lib = audioLibrary();
    // The map is searched first, so an added clip hides a recipe of the same name.
    if (auto it = lib.find(name); it != lib.end()) return it->second;
    const SynthRecipe* recipe = AudioSynth::recipe(name);
    if (!recipe) return nullptr;
    auto clip = std::make_shared<const AudioClip>(name, *recipe);
    lib[name] = clip;
    return clip;
}

// Answers without creating a clip, unlike get.
bool AudioClips::has(const std::string& name) { return audioLibrary().count(name) || AudioSynth::recipe(name); }

std::shared_ptr<const AudioClip> AudioClips::add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return nullptr;
    audioLibrary()[clip->name()] = clip;
    return clip;
}

std::vector<std::string> AudioClips::names() {
    std::vector<std::string> out = AudioSynth::recipeNames();
    // A recipe that get has already turned into a clip is in both lists, so names already present
    // are skipped.
    for (const auto& [name, clip] : audioLibrary())
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tsim
