#include "platform/media/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/media/SoundModels.h"

namespace tsim {

namespace {

const std::map<std::string, SynthRecipe>& recipes() {
    static const std::map<std::string, SynthRecipe> none;
    const AudioSynth::RecipeSource source = AudioSynth::recipeSource();
    return source ? source() : none;
}

// xorshift32: tiny, fast and identical everywhere.
struct NoiseSource {
    // Must not start at zero: the shifts and xors keep zero at zero, so next() would return -1
    // each time. renderLayer swaps a zero seed for a constant.
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction moves that to -1..1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float waveValue(SynthWave wave, double phase) {
    constexpr double kTwoPi = 6.283185307179586;
    switch (wave) {
        case SynthWave::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case SynthWave::Square: return phase < 0.5 ? 1.0f : -1.0f;
        case SynthWave::Saw: return static_cast<float>(2 * phase - 1);
        case SynthWave::Triangle: return static_cast<float>(4 * std::fabs(phase - 0.5) - 1);
        case SynthWave::Noise: return 0;
    }
    return 0;
}

void renderLayer(const SynthLayer& l, int sampleRate, std::uint32_t seed, std::vector<float>& out) {
    // Written as negated comparisons so that a NaN duration or start also skips the layer.
    if (!(l.duration > 0) || !(l.start >= 0)) return;
    const long long total = static_cast<long long>(out.size());
    // Times become sample indexes: a start of 0.5 s at 22050 Hz gives 11025. The end is capped at
    // the buffer, so a layer that outlasts the clip is cut off.
    const long long first = std::llround(static_cast<double>(l.start) * sampleRate);
    const long long last = std::min(total, std::llround(static_cast<double>(l.start + l.duration) * sampleRate));
    NoiseSource rng{seed ? seed : 0x6d2b79f5u};
    // The lower limit keeps the division below finite. A smoothing of 1 gives a gain of 1, and 0.5
    // gives the root of 3, about 1.73.
    const float smoothing = std::clamp(l.smoothing, 0.001f, 1.0f);
    // A one-pole filter lowers the noise power to a/(2-a); this brings it back up.
    const float noiseGain = std::sqrt((2.0f - smoothing) / smoothing);
    float filtered = 0;
    double phase = 0;
    for (long long k = std::max(0LL, first); k < last; ++k) {
        const double t = static_cast<double>(k - first) / sampleRate;
        float v;
        if (l.wave == SynthWave::Noise) {
            filtered += smoothing * (rng.next() - filtered);
            v = filtered * noiseGain;
        } else {
            const double u = t / l.duration;
            // The sweep is linear: from 440 to 880 Hz, halfway through gives 660.
            const double f = l.frequencyEnd > 0 ? l.frequency + (l.frequencyEnd - l.frequency) * u : l.frequency;
            v = waveValue(l.wave, phase);
            // Summing the phase step by step keeps the wave continuous while the frequency
            // changes. Dropping the whole part keeps phase in 0..1, the range waveValue expects.
            phase += f / sampleRate;
            phase -= std::floor(phase);
        }
        double env = 1;
        if (l.attack > 0) env = std::min(1.0, t / l.attack);
        // Multiplies the fade-in, so a layer shorter than attack plus release never reaches its
        // full gain.
        if (l.release > 0) env *= std::clamp((l.duration - t) / l.release, 0.0, 1.0);
        if (l.decay > 0) env *= std::exp(-l.decay * std::max(0.0, t - l.attack));
        out[static_cast<size_t>(k)] += static_cast<float>(l.gain * env * v);
    }
}

}  // namespace

// The result points into the source's map, so it is valid only while that entry exists.
const SynthRecipe* AudioSynth::recipe(const std::string& name) {
    auto it = recipes().find(name);
    return it == recipes().end() ? nullptr : &it->second;
}

std::vector<std::string> AudioSynth::recipeNames() {
    std::vector<std::string> names;
    for (const auto& [name, r] : recipes()) names.push_back(name);
    return names;
}

std::vector<float> AudioSynth::render(const SynthRecipe& recipe, int sampleRate, std::uint32_t seed) {
    if (sampleRate <= 0 || !(recipe.length > 0) || recipe.length > 600) return {};
    std::vector<float> out(static_cast<size_t>(std::llround(static_cast<double>(recipe.length) * sampleRate)), 0.0f);
    if (!recipe.model.empty()) {
        const std::vector<float> modelled = SoundModels::render(recipe.model, recipe.params, recipe.length, sampleRate, seed);
        std::copy_n(modelled.begin(), std::min(modelled.size(), out.size()), out.begin());
    }
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        renderLayer(recipe.layers[i], sampleRate, seed ^ static_cast<std::uint32_t>((i + 1) * 0x9e3779b9u), out);

    // Layers add up; scale the whole clip down rather than clip its peaks.
    float peak = 0;
    for (float& s : out) {
        if (!std::isfinite(s)) s = 0;
        peak = std::max(peak, std::fabs(s));
    }
    if (peak > 0.98f)
        for (float& s : out) s *= 0.98f / peak;
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

}  // namespace tsim
