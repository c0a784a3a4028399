/*
 * Loads animation clips and materials from JSON and checks both what reaches the libraries and
 * which errors come back. The loader returns its complaints as a list of strings, so an empty list
 * means that everything was accepted. Entries are then looked up by name in the clip and material
 * libraries. The faulty inputs show that an entry with an error is left out as a whole, and that
 * the error text says where to look.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/media/AnimationClips.h"
#include "platform/media/Materials.h"
#include "platform/media/MediaAssetReader.h"

namespace tsim {
namespace {

using nlohmann::json;

TEST(MediaAssetReaderTest, ReadsClipsAndMaterialsIntoTheirLibraries) {
    const json assets = json::parse(R"({
      "animationClips": {
        "reader.pop": { "wrap": "pingPong", "length": 2, "tracks": [
          { "path": "Panel/Icon", "property": "localScale", "keys": [[0, [0, 0, 0]], [0.3, [1, 1, 1]]] },
          { "property": "alpha", "component": "Image", "field": "color", "keys": [[0, 0], [1, 1]] },
          { "path": "Coin", "property": "active", "keys": [[0, true], [1, false]] } ] } },
      "materials": {
        "reader.sky": { "color": [0.5, 0.6, 0.7], "texture": "sky_gradient",
                        "floats": { "_Rotation": 12 }, "colors": { "_EmissionColor": [1, 0, 0, 0.5] } } }
    })");
    EXPECT_EQ(MediaAssetReader::load(assets), std::vector<std::string>{});

    auto clip = AnimationClips::get("reader.pop");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    // The stated length wins over the last key, which is at 1.
    EXPECT_FLOAT_EQ(clip->duration(), 2);
    ASSERT_EQ(clip->tracks.size(), 3u);
    EXPECT_EQ(clip->tracks[0].path, "Panel/Icon");
    EXPECT_EQ(clip->tracks[0].keys[1].value, Vec3(1));
    EXPECT_EQ(clip->tracks[1].componentType, "Image");
    EXPECT_EQ(clip->tracks[1].field, "color");
    EXPECT_EQ(clip->tracks[2].property, AnimatedProperty::Active);
    // An active track holds its value until the next key. Halfway between true at 0 and false at 1
    // it still reads 1, where blending would give 0.5.
    EXPECT_FLOAT_EQ(clip->tracks[2].valueAt(0.5f).x, 1);

    auto sky = Materials::get("reader.sky");
    ASSERT_NE(sky, nullptr);
    // A colour of three numbers gets alpha 1; the emission colour below has four and keeps its
    // 0.5.
    EXPECT_EQ(sky->color(), (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(sky->texture(), "sky_gradient");
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 12);
    EXPECT_EQ(sky->GetColor("_EmissionColor"), (Color{1, 0, 0, 0.5f}));
}

TEST(MediaAssetReaderTest, AFaultyClipIsNamedAndLeftOutWhileTheOthersLoad) {
    struct Case {
        const char* clip;
        // Text the error must contain, so that the message points at the actual mistake.
        const char* mentions;
    };
    // One fault in each row. Key positions count from zero: with times 1 and then 0.5, the second
    // key is out of order and is reported as keys[1]. Misspelled names are reported too, not
    // skipped.
    const Case cases[] = {
        {R"({"tracks": [{"property": "localScale", "keys": [[0, [1, 1]]]}]})", "three numbers"},
        {R"({"tracks": [{"property": "colour", "keys": [[0, 1]]}]})", "\"colour\""},
        {R"({"tracks": [{"property": "alpha", "keys": [[0, 1]]}]})", "\"component\""},
        {R"({"tracks": [{"property": "localScale", "field": "x", "keys": [[0, [1, 1, 1]]]}]})", "alpha tracks only"},
        {R"({"tracks": [{"property": "active", "keys": []}]})", "keys"},
        {R"({"tracks": [{"property": "alpha", "component": "Image", "field": "color", "keys": [[1, 0], [0.5, 1]]}]})",
         "keys[1]"},
        {R"({"tracks": [{"property": "alpha", "component": "Image", "field": "color", "keys": [[-1, 0]]}]})", "negative"},
        {R"({"tracks": [{"property": "alpha", "component": "Image", "field": "color", "keys": [[0, "x"]]}]})", "number"},
        {R"({"wrap": "bounce", "tracks": []})", "bounce"},
        {R"({"length": -2, "tracks": []})", "length"},
        {R"({"trakcs": []})", "trakcs"},
        {R"([1, 2])", "object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Pairs that begin with a string become JSON objects here. The faulty clip and a good one,
        // valid even with an empty track list, go through the same load call.
        json assets = {{"animationClips", {{"reader.bad", json::parse(c.clip)}, {"reader.good", {{"tracks", json::array()}}}}}};
        const std::vector<std::string> errors = MediaAssetReader::load(assets);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"reader.bad\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
        EXPECT_FALSE(AnimationClips::has("reader.bad"));
        EXPECT_TRUE(AnimationClips::has("reader.good"));
    }
}

TEST(MediaAssetReaderTest, FaultyMaterialsAndSectionsAreReported) {
    const json assets = json::parse(R"({
      "materials": { "reader.m1": { "color": [1, 0] }, "reader.m2": { "floats": { "_X": "big" } },
                     "reader.m3": { "shine": 1 } },
      "sounds": {}
    })");
    const std::vector<std::string> errors = MediaAssetReader::load(assets);
    // One error for each material (a colour of two numbers, a float that is text, an unknown key)
    // and one for the unknown section.
    EXPECT_EQ(errors.size(), 4u);
    for (const char* name : {"reader.m1", "reader.m2", "reader.m3"}) EXPECT_FALSE(Materials::has(name));
    // A top level that is not an object gives a single error instead of an exception.
    EXPECT_EQ(MediaAssetReader::load(json::array()).size(), 1u);
}

}  // namespace
}  // namespace tsim
