// The menus' buttons show one icon set: one-colour glyphs drawn by the game, each a picture of
// the atlas (a name no row of the table knows would show a bare rounded rectangle instead).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/backends/gl/SpritePictures.h"
#include "platform/backends/gl/SpriteShapes.h"

namespace tsim::gl {
namespace {

using nlohmann::json;

const std::string kContentDir = std::string(TSIM_SOURCE_DIR) + "/content";

// Icons that keep their colours on purpose, and why.
const std::map<std::string, std::string> kInColour = {
    {"Coin", "the retry's price, in the gold of the wallet it is paid from"},
};

struct ButtonIcon {
    std::string file, id, sprite;
};

// Every image named "Icon" whose parent is a button, in the home scene and the prefabs.
std::vector<ButtonIcon> buttonIcons() {
    std::vector<std::filesystem::path> files{kContentDir + "/scenes/HomeScene.json"};
    for (const auto& entry : std::filesystem::directory_iterator(kContentDir + "/prefabs")) files.push_back(entry.path());
    std::vector<ButtonIcon> icons;
    for (const auto& file : files) {
        std::ifstream in(file);
        const json doc = json::parse(in);
        std::set<std::string> buttons;
        for (const json& o : doc["objects"])
            for (const json& c : o.value("components", json::array()))
                if (c["type"] == "Button") buttons.insert(o.value("id", ""));
        for (const json& o : doc["objects"]) {
            if (o.value("name", o.value("id", "")) != "Icon" || !buttons.count(o.value("parent", ""))) continue;
            for (const json& c : o.value("components", json::array()))
                if (c["type"] == "Image")
                    icons.push_back({file.filename().string(), o["id"], c["fields"].value("sprite", "")});
        }
    }
    return icons;
}

bool oneColour(const Picture& p) {
    if (p.layers.empty() || p.outlined) return false;
    for (const PictureLayer& layer : p.layers)
        if (!(layer.color == Color{1, 1, 1, 1})) return false;
    return true;
}

TEST(MenuIcons, EveryButtonIconIsAOneColourGlyphOfTheSet) {
    const std::vector<ButtonIcon> icons = buttonIcons();
    ASSERT_GT(icons.size(), 20u) << "the menus' buttons are found";
    for (const ButtonIcon& icon : icons) {
        const SpriteShape shape = spriteShape(icon.sprite);
        EXPECT_TRUE(isIcon(shape)) << icon.file << ": " << icon.id << " shows \"" << icon.sprite << "\", which is no picture";
        if (kInColour.count(icon.sprite)) continue;
        EXPECT_TRUE(oneColour(picture(shape))) << icon.file << ": " << icon.id << " shows \"" << icon.sprite
                                               << "\" in colour; the buttons' set is one colour (its \"glyph\" names)";
    }
}

// A glyph covers a fair part of its box, and leaves some of it open: a distance that is never
// negative draws nothing, one negative everywhere a plain square.
TEST(MenuIcons, EachGlyphCoversPartOfItsBox) {
    for (const char* name : {"StarGlyph", "GiftGlyph", "QuestGlyph", "WheelGlyph", "BankGlyph", "VideoGlyph", "MapGlyph", "UpgradeGlyph"}) {
        const Picture& p = picture(spriteShape(name));
        ASSERT_EQ(p.layers.size(), 1u) << name;
        constexpr int kSteps = 40;
        int inside = 0;
        for (int i = 0; i < kSteps; ++i)
            for (int k = 0; k < kSteps; ++k) {
                const sdf::P at(-p.aspect + 2 * p.aspect * (i + 0.5f) / kSteps, -1 + 2 * (k + 0.5f) / kSteps);
                if (p.layers[0].distance(at) < 0) ++inside;
            }
        const float share = static_cast<float>(inside) / (kSteps * kSteps);
        EXPECT_GT(share, 0.1f) << name;
        EXPECT_LT(share, 0.8f) << name;
    }
}

}  // namespace
}  // namespace tsim::gl
