#pragma once
// Makes sounds in code, so no sound files are needed. A recipe is a model of the sound's source
// and/or a few layers (tones, sweeps and filtered noise) with simple envelopes; rendering is deterministic, so a clip sounds the same on
// every run and every target. Which sounds a game has is content (platform/content/SoundLibrary).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tsim {

enum class SynthWave { Sine, Square, Saw, Triangle, Noise };

struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    float start = 0;        // seconds into the clip
    float duration = 0;     // seconds; the layer is silent outside [start, start + duration)
    float frequency = 440;  // Hz at the layer's start (ignored by noise)
    float frequencyEnd = 0; // Hz at its end; 0 keeps the start frequency
    float gain = 0.5f;
    float attack = 0.005f;  // seconds of linear fade-in
    float release = 0.02f;  // seconds of linear fade-out before the layer ends
    float decay = 0;        // exponential fall per second after the attack (0: none)
    float smoothing = 1;    // noise only: one-pole low-pass amount, 1 = white, smaller = darker
};

struct SynthRecipe {
    float length = 1;  // seconds
    std::vector<SynthLayer> layers;
    // A model of the sound's source (platform/media/SoundModels) under the layers; empty: none.
    std::string model;
    std::map<std::string, float> params;
};

class AudioSynth {
public:
    static constexpr int kSampleRate = 22050;

    // Where the named recipes come from: the content's sound list, set before main runs.
    using RecipeSource = const std::map<std::string, SynthRecipe>& (*)();
    static RecipeSource& recipeSource() {
        static RecipeSource source = nullptr;
        return source;
    }

    // The recipe of that name, or null.
    static const SynthRecipe* recipe(const std::string& name);
    static std::vector<std::string> recipeNames();

    // Mono samples in [-1, 1]; the same recipe and seed always give the same samples.
    static std::vector<float> render(const SynthRecipe& recipe, int sampleRate, std::uint32_t seed);
};

}  // namespace tsim
