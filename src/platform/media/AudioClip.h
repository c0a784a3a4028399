#pragma once
// A sound asset: mono float samples at a sample rate, or a synthesiser recipe whose samples
// are made on first use (headless runs only need a clip's length, never its samples).
#include <memory>
#include <string>
#include <vector>

#include "platform/media/AudioSynth.h"

namespace tsim {

class AudioClip {
public:
    // Recorded or generated samples. Values outside [-1, 1] are clamped and non-numbers
    // silenced; a sample rate that is not positive is an invalid_argument.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    // A clip rendered from a recipe when its samples are first asked for.
    AudioClip(std::string name, SynthRecipe recipe, int sampleRate = AudioSynth::kSampleRate);

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds
    int sampleRate() const { return sampleRate_; }
    bool synthesised() const { return fromRecipe_; }
    const std::vector<float>& samples() const;

private:
    std::string name_;
    int sampleRate_;
    double length_;
    bool fromRecipe_ = false;
    SynthRecipe recipe_;
    mutable bool rendered_ = false;
    mutable std::vector<float> samples_;
};

}  // namespace tsim
