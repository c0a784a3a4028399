#pragma once
// The game's sounds: content/sounds.json names each sound and gives its synthesiser recipe
// (layers of tones, sweeps and noise, or melodies of equal steps). The engine renders recipes
// but knows no sound of its own; the sound list is read from the content folder in use the
// first time a sound is asked for (format: content/README.md).
#include <map>
#include <string>

#include "platform/media/AudioSynth.h"

namespace tsim {

class ContentReport;
class JsonDocument;

class SoundLibrary {
public:
    // The recipes of a sounds file; each problem goes to the report (file:line:column) and only
    // the sound at fault is left out.
    static std::map<std::string, SynthRecipe> read(const JsonDocument& doc, ContentReport& report);
    static std::map<std::string, SynthRecipe> readFile(const std::string& path, ContentReport& report);

    static std::string pathIn(const std::string& contentDirectory) { return contentDirectory + "/sounds.json"; }
};

}  // namespace tsim
