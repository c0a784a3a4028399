#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/content/ContentReport.h"
#include "platform/content/JsonDocument.h"
#include "platform/content/SoundLibrary.h"
#include "platform/media/AudioClips.h"

namespace tsim {
namespace {

// Text that does not parse gives an empty map, so the reason for a missing sound has to be looked
// up in the report.
std::map<std::string, SynthRecipe> readText(const std::string& text, ContentReport& report) {
    auto doc = JsonDocument::fromText("sounds.json", text, report);
    return doc ? SoundLibrary::read(*doc, report) : std::map<std::string, SynthRecipe>{};
}

TEST(SoundLibraryTest, ALayerTakesANoteOrAFrequencyAndKeepsTheDefaultEnvelope) {
    ContentReport report;
    const auto sounds = readText(R"({
  "beep": {"length": 0.5, "layers": [
    {"wave": "square", "duration": 0.5, "note": 69},
    {"wave": "noise", "start": 0.1, "duration": 0.2, "gain": 0.3, "smoothing": 0.2}
  ]}
})", report);
    // Stops here on an error, because at() below throws when the sound was left out.
    ASSERT_TRUE(report.ok()) << report.text();
    const SynthRecipe& beep = sounds.at("beep");
    ASSERT_EQ(beep.layers.size(), 2u);
    EXPECT_EQ(beep.layers[0].wave, SynthWave::Square);
    // MIDI note 69 is the A at 440 Hz, and 12 notes more double the frequency, so note 81 in the
    // melody test gives 880 Hz.
    EXPECT_FLOAT_EQ(beep.layers[0].frequency, 440.0f);
    EXPECT_FLOAT_EQ(beep.layers[0].attack, SynthLayer{}.attack);
    EXPECT_FLOAT_EQ(beep.layers[0].gain, SynthLayer{}.gain);
    EXPECT_EQ(beep.layers[1].wave, SynthWave::Noise);
    EXPECT_FLOAT_EQ(beep.layers[1].start, 0.1f);
    EXPECT_FLOAT_EQ(beep.layers[1].smoothing, 0.2f);
}

TEST(SoundLibraryTest, AMelodyBecomesOneLayerPerNoteAndRestsMakeNone) {
    ContentReport report;
    const auto sounds = readText(
        R"({"tune": {"length": 2, "melodies": [{"wave": "sine", "step": 0.5, "gain": 0.2, "notes": [60, 0, 81]}]}})",
        report);
    ASSERT_TRUE(report.ok()) << report.text();
    const SynthRecipe& tune = sounds.at("tune");
    ASSERT_EQ(tune.layers.size(), 2u);
    // A rest makes no layer but still takes up its step: 81 is the third entry, so it starts at 2
    // * 0.5 = 1.0 s although it is only the second layer.
    EXPECT_FLOAT_EQ(tune.layers[1].start, 1.0f);
    EXPECT_FLOAT_EQ(tune.layers[1].frequency, 880.0f);
    // A note sounds for 95% of its step, here 0.475 s.
    EXPECT_FLOAT_EQ(tune.layers[1].duration, 0.5f * 0.95f);
}

TEST(SoundLibraryTest, ABrokenSoundIsReportedAtItsPlaceAndOnlyItIsLeftOut) {
    struct Case {
        const char* sound;
        const char* message;
        int line;
    };
    const Case cases[] = {
        {R"({"length": 1, "layers": [{"wave": "hum", "duration": 1, "frequency": 50}]})", "\"wave\" is one of", 3},
        {R"({"length": 1, "layers": [{"wave": "sine", "frequency": 50}]})", "\"duration\" is missing", 3},
        {R"({"length": 1, "layers": [{"wave": "sine", "duration": 1}]})", "\"frequency\" is missing", 3},
        {R"({"length": 1, "layers": [{"wave": "sine", "duration": 1, "note": 60, "frequency": 50}]})", "not both", 3},
        {R"({"length": 1, "layers": [{"wave": "sine", "duration": 1, "frequency": 50, "gian": 1}]})", "unknown key \"gian\"", 3},
        {R"({"length": -1, "layers": [{"wave": "sine", "duration": 1, "frequency": 50}]})", "\"length\" must lie between", 3},
        {R"({"length": 1, "melodies": [{"wave": "sine", "step": 0.5, "gain": 0.2, "notes": [60, 200]}]})", "a MIDI number", 3},
        {R"({"length": 1})", "a model, a layer or a melody", 3},
        {R"({"length": 1, "model": "steam"})", "\"model\" is one of: air, chime", 3},
        {R"({"length": 1, "model": "diesel", "params": {"rpm": 400, "valves": 4}})", "no \"valves\" (it takes body, brightness", 3},
        {R"({"length": 1, "model": "diesel", "params": {"rpm": "fast"}})", "a number", 3},
        {R"({"length": 1, "layers": [{"wave": "sine", "duration": 1, "frequency": 50}], "params": {"rpm": 1}})", "belong to a \"model\"", 3},
        {R"([1, 2])", "a sound is an object", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        ContentReport report;
        const auto sounds =
            readText(std::string("{\n  \"good\": {\"length\": 1, \"layers\": [{\"wave\": \"sine\", \"duration\": 1, \"frequency\": 50}]},\n"
                                 "  \"bad\": ") + c.sound + "\n}",
                     report);
        ASSERT_EQ(report.errors().size(), 1u) << report.text();
        EXPECT_NE(report.errors()[0].message.find(c.message), std::string::npos) << report.text();
        EXPECT_EQ(report.errors()[0].file, "sounds.json");
        EXPECT_EQ(report.errors()[0].line, c.line) << report.text();
        EXPECT_EQ(sounds.count("good"), 1u);
        EXPECT_EQ(sounds.count("bad"), 0u);
    }
}

TEST(SoundLibraryTest, TheGameSoundsComeFromTheContentFolder) {
    ContentReport report;
    const auto sounds = SoundLibrary::readFile(SoundLibrary::pathIn("content"), report);
    EXPECT_TRUE(report.ok()) << report.text();
    for (const char* name : {"horn", "engine_loop", "click", "brake", "blast", "music_menu"}) {
        EXPECT_EQ(sounds.count(name), 1u) << name;
        EXPECT_TRUE(AudioClips::has(name)) << name;
    }
}

}  // namespace
}  // namespace tsim
