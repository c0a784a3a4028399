/*
 * Renders synthesised sounds and checks what must hold for the samples, then checks the clip
 * library built on top of them. The synth tests hand a recipe straight to the renderer, either one
 * looked up by name or one put together in the test. The clip tests go through the library by name
 * and compare a clip's length, rate and sample count with each other and with the recipe it came
 * from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/media/AudioClips.h"
#include "platform/media/AudioSynth.h"

namespace tsim {
namespace {

TEST(AudioSynthTest, EveryRecipeIsDeterministicBoundedAndAudible) {
    const std::vector<std::string> names = AudioSynth::recipeNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const SynthRecipe& recipe = *AudioSynth::recipe(name);
        const std::vector<float> a = AudioSynth::render(recipe, AudioSynth::kSampleRate, 7);
        EXPECT_EQ(a, AudioSynth::render(recipe, AudioSynth::kSampleRate, 7));
        // Length in seconds times samples per second, rounded to the nearest whole sample: 0.1 s
        // at 8000 would be 800 samples.
        EXPECT_EQ(a.size(), static_cast<size_t>(std::llround(static_cast<double>(recipe.length) * AudioSynth::kSampleRate)));
        float peak = 0;
        for (float s : a) {
            // Checked before the peak is taken, because std::max(peak, NaN) keeps the old peak and
            // would hide the bad sample.
            ASSERT_TRUE(std::isfinite(s));
            ASSERT_LE(std::fabs(s), 1.0f);
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f);
    }
}

TEST(AudioSynthTest, LoudLayersAreScaledDownNotClipped) {
    SynthRecipe loud;
    loud.length = 0.1f;
    for (int i = 0; i < 8; ++i) {
        SynthLayer l;
        l.wave = SynthWave::Square;
        l.duration = 0.1f;
        l.frequency = 100;
        l.gain = 1;
        loud.layers.push_back(l);
    }
    const std::vector<float> s = AudioSynth::render(loud, 8000, 1);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f);
    // The lower bound rejects scaling that goes too far: a result brought down to 0.5 would stay
    // within range but fail here.
    EXPECT_GT(peak, 0.9f);
}

TEST(AudioSynthTest, NonsenseRecipesGiveSilenceOrNothingRatherThanNaN) {
    SynthRecipe bad;
    bad.length = 0.05f;
    // push_back copies the layer, so the first keeps its NaN duration while the second has a
    // usable duration and an infinite gain.
    SynthLayer l;
    l.duration = NAN;
    bad.layers.push_back(l);
    l.duration = 0.05f;
    l.gain = INFINITY;
    bad.layers.push_back(l);
    for (float v : AudioSynth::render(bad, 8000, 1)) ASSERT_TRUE(std::isfinite(v));
    bad.length = -1;
    EXPECT_TRUE(AudioSynth::render(bad, 8000, 1).empty());
    EXPECT_TRUE(AudioSynth::render(bad, 0, 1).empty());
}

TEST(AudioClipsTest, RecipeClipsKnowTheirLengthAndRenderTheSameSamples) {
    auto horn = AudioClips::get("horn");
    ASSERT_NE(horn, nullptr);
    EXPECT_TRUE(horn->synthesised());
    EXPECT_NEAR(horn->length(), AudioSynth::recipe("horn")->length, 1e-4);
    EXPECT_EQ(horn->samples().size(), static_cast<size_t>(std::llround(horn->length() * horn->sampleRate())));
    EXPECT_EQ(AudioClips::get("horn"), horn);  // made once
    EXPECT_EQ(AudioClips::get("no such sound"), nullptr);
    EXPECT_FALSE(AudioClips::has("no such sound"));
}

TEST(AudioClipsTest, RecordedSamplesAreCleanedAndBadRatesRefused) {
    // Four samples at 4 per second last exactly 1 s. Values beyond full scale are pulled back to 1
    // or -1, and NaN becomes 0.
    auto clip = AudioClips::add(std::make_shared<AudioClip>("clips.recorded", std::vector<float>{0.5f, 2.0f, -3.0f, NAN}, 4));
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.5f, 1.0f, -1.0f, 0.0f}));
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_EQ(AudioClips::get("clips.recorded"), clip);
    EXPECT_THROW(AudioClip("clips.bad", std::vector<float>{0}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace tsim
