#include "platform/media/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tsim {

namespace {

float note(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

SynthLayer tone(SynthWave wave, float start, float duration, float frequency, float gain) {
    SynthLayer l;
    l.wave = wave;
    l.start = start;
    l.duration = duration;
    l.frequency = frequency;
    l.gain = gain;
    return l;
}

SynthLayer noise(float start, float duration, float smoothing, float gain) {
    SynthLayer l = tone(SynthWave::Noise, start, duration, 0, gain);
    l.smoothing = smoothing;
    return l;
}

// Loops must join without a click: no fades, and tone periods that fit the length exactly.
SynthLayer seamless(SynthLayer l) {
    l.attack = 0;
    l.release = 0;
    return l;
}

SynthLayer withEnvelope(SynthLayer l, float attack, float release, float decay = 0) {
    l.attack = attack;
    l.release = release;
    l.decay = decay;
    return l;
}

SynthLayer sweep(SynthLayer l, float frequencyEnd) {
    l.frequencyEnd = frequencyEnd;
    return l;
}

// A melody of equal steps, one note per step (0 = rest), for the music loops.
void melody(SynthRecipe& r, SynthWave wave, float step, float gain, const std::vector<int>& notes) {
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i] > 0)
            r.layers.push_back(withEnvelope(tone(wave, step * i, step * 0.95f, note(notes[i]), gain), 0.01f, step * 0.4f, 2));
}

std::map<std::string, SynthRecipe> buildRecipes() {
    std::map<std::string, SynthRecipe> all;
    using W = SynthWave;

    {  // a three-tone air horn
        SynthRecipe& r = all["horn"];
        r.length = 1.4f;
        for (int midi : {61, 65, 68}) {
            r.layers.push_back(withEnvelope(tone(W::Saw, 0, 1.4f, note(midi), 0.22f), 0.04f, 0.25f));
            r.layers.push_back(withEnvelope(tone(W::Square, 0, 1.4f, note(midi) * 0.5f, 0.08f), 0.04f, 0.25f));
        }
    }
    {  // running rumble; the backend varies its pitch with the train's speed
        SynthRecipe& r = all["engine_loop"];
        r.length = 2;
        r.layers.push_back(seamless(tone(W::Saw, 0, 2, 55, 0.3f)));
        r.layers.push_back(seamless(tone(W::Sine, 0, 2, 110, 0.2f)));
        r.layers.push_back(seamless(tone(W::Square, 0, 2, 27.5f, 0.06f)));
        r.layers.push_back(seamless(noise(0, 2, 0.05f, 0.12f)));
    }
    {
        SynthRecipe& r = all["click"];
        r.length = 0.05f;
        r.layers.push_back(withEnvelope(sweep(tone(W::Sine, 0, 0.05f, 1800, 0.6f), 600), 0.001f, 0.01f, 60));
    }
    {
        SynthRecipe& r = all["slider"];
        r.length = 0.08f;
        r.layers.push_back(withEnvelope(sweep(tone(W::Triangle, 0, 0.08f, 900, 0.4f), 1300), 0.002f, 0.02f, 30));
    }
    {
        SynthRecipe& r = all["rain"];
        r.length = 2;
        r.layers.push_back(seamless(noise(0, 2, 0.35f, 0.18f)));
        r.layers.push_back(seamless(noise(0, 2, 0.04f, 0.12f)));
    }
    {  // a murmuring platform
        SynthRecipe& r = all["station_ambience"];
        r.length = 4;
        r.layers.push_back(seamless(noise(0, 4, 0.02f, 0.14f)));
        r.layers.push_back(seamless(noise(0, 4, 0.15f, 0.05f)));
    }
    {
        SynthRecipe& r = all["reward"];
        r.length = 0.8f;
        const int notes[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            r.layers.push_back(withEnvelope(tone(W::Triangle, 0.12f * i, 0.8f - 0.12f * i, note(notes[i]), 0.3f), 0.005f, 0.1f, 5));
    }
    {
        SynthRecipe& r = all["buy"];
        r.length = 0.35f;
        r.layers.push_back(withEnvelope(tone(W::Square, 0, 0.12f, note(79), 0.2f), 0.002f, 0.03f));
        r.layers.push_back(withEnvelope(tone(W::Square, 0.12f, 0.23f, note(84), 0.2f), 0.002f, 0.08f, 6));
    }
    {
        SynthRecipe& r = all["alert"];
        r.length = 0.3f;
        r.layers.push_back(withEnvelope(tone(W::Sine, 0, 0.1f, 880, 0.5f), 0.003f, 0.02f));
        r.layers.push_back(withEnvelope(tone(W::Sine, 0.15f, 0.1f, 880, 0.5f), 0.003f, 0.02f));
    }
    {
        SynthRecipe& r = all["unlock"];
        r.length = 0.6f;
        r.layers.push_back(withEnvelope(sweep(tone(W::Triangle, 0, 0.6f, 400, 0.4f), 1200), 0.01f, 0.15f));
        r.layers.push_back(withEnvelope(tone(W::Sine, 0.3f, 0.3f, note(88), 0.2f), 0.005f, 0.1f, 6));
    }
    {
        SynthRecipe& r = all["not_enough"];
        r.length = 0.45f;
        r.layers.push_back(withEnvelope(sweep(tone(W::Square, 0, 0.2f, 330, 0.25f), 220), 0.002f, 0.03f));
        r.layers.push_back(withEnvelope(sweep(tone(W::Square, 0.22f, 0.23f, 262, 0.25f), 175), 0.002f, 0.05f));
    }
    {
        SynthRecipe& r = all["level_complete"];
        r.length = 1.6f;
        const int notes[] = {67, 72, 76, 79};
        for (int i = 0; i < 3; ++i)
            r.layers.push_back(withEnvelope(tone(W::Saw, 0.15f * i, 0.15f, note(notes[i]), 0.2f), 0.005f, 0.03f));
        r.layers.push_back(withEnvelope(tone(W::Saw, 0.45f, 1.15f, note(notes[3]), 0.2f), 0.01f, 0.4f, 1.5f));
        r.layers.push_back(withEnvelope(tone(W::Triangle, 0.45f, 1.15f, note(notes[3] - 12), 0.2f), 0.01f, 0.4f, 1.5f));
    }
    {  // the crash
        SynthRecipe& r = all["blast"];
        r.length = 1.2f;
        r.layers.push_back(withEnvelope(noise(0, 1.2f, 0.5f, 0.6f), 0.002f, 0.2f, 3));
        r.layers.push_back(withEnvelope(sweep(tone(W::Sine, 0, 1.2f, 60, 0.6f), 30), 0.002f, 0.2f, 2.5f));
    }
    {  // emergency brake: hiss and a wheel squeal
        SynthRecipe& r = all["brake"];
        r.length = 1.5f;
        r.layers.push_back(withEnvelope(noise(0, 1.5f, 0.6f, 0.2f), 0.02f, 0.3f));
        r.layers.push_back(withEnvelope(sweep(tone(W::Sine, 0, 1.5f, 2400, 0.12f), 2100), 0.05f, 0.3f));
    }
    {  // menu music: 8 s, two bars of a pentatonic tune over a bass
        SynthRecipe& r = all["music_menu"];
        r.length = 8;
        melody(r, W::Triangle, 0.5f, 0.22f, {72, 74, 76, 79, 76, 74, 72, 0, 69, 72, 74, 76, 74, 72, 69, 0});
        melody(r, W::Sine, 1.0f, 0.25f, {48, 48, 53, 55, 45, 45, 53, 55});
    }
    {
        SynthRecipe& r = all["music_loading"];
        r.length = 4;
        melody(r, W::Triangle, 0.25f, 0.18f, {79, 0, 76, 0, 74, 0, 76, 79, 81, 0, 79, 0, 76, 74, 72, 0});
        melody(r, W::Sine, 1.0f, 0.22f, {48, 53, 55, 53});
    }
    return all;
}

const std::map<std::string, SynthRecipe>& recipes() {
    static const std::map<std::string, SynthRecipe> all = buildRecipes();
    return all;
}

// xorshift32: tiny, fast and identical everywhere.
struct NoiseSource {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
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
    if (!(l.duration > 0) || !(l.start >= 0)) return;
    const long long total = static_cast<long long>(out.size());
    const long long first = std::llround(static_cast<double>(l.start) * sampleRate);
    const long long last = std::min(total, std::llround(static_cast<double>(l.start + l.duration) * sampleRate));
    NoiseSource rng{seed ? seed : 0x6d2b79f5u};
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
            const double f = l.frequencyEnd > 0 ? l.frequency + (l.frequencyEnd - l.frequency) * u : l.frequency;
            v = waveValue(l.wave, phase);
            phase += f / sampleRate;
            phase -= std::floor(phase);
        }
        double env = 1;
        if (l.attack > 0) env = std::min(1.0, t / l.attack);
        if (l.release > 0) env *= std::clamp((l.duration - t) / l.release, 0.0, 1.0);
        if (l.decay > 0) env *= std::exp(-l.decay * std::max(0.0, t - l.attack));
        out[static_cast<size_t>(k)] += static_cast<float>(l.gain * env * v);
    }
}

}  // namespace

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
