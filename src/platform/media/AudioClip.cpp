#include "platform/media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tsim {

namespace {
// The noise of a recipe depends on its name only, so a clip is the same on every run.
std::uint32_t seedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), rendered_(true), samples_(std::move(samples)) {
    if (sampleRate <= 0) throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate must be positive");
    for (float& s : samples_) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    length_ = static_cast<double>(samples_.size()) / sampleRate_;
}

AudioClip::AudioClip(std::string name, SynthRecipe recipe, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), fromRecipe_(true), recipe_(std::move(recipe)) {
    if (sampleRate <= 0) throw std::invalid_argument("audio clip \"" + name_ + "\": sample rate must be positive");
    // The same rounding as the render, so length and samples agree.
    const double seconds = recipe_.length > 0 && recipe_.length <= 600 ? recipe_.length : 0;
    length_ = static_cast<double>(std::llround(seconds * sampleRate_)) / sampleRate_;
}

const std::vector<float>& AudioClip::samples() const {
    if (!rendered_) {
        samples_ = AudioSynth::render(recipe_, sampleRate_, seedOf(name_));
        rendered_ = true;
    }
    return samples_;
}

}  // namespace tsim
