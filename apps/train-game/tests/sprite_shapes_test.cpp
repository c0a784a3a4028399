#include <gtest/gtest.h>

#include "platform/backends/gl/SpriteIcons.h"

namespace tsim::gl {
namespace {

struct NameCase {
    const char* sprite;
    SpriteShape shape;
};

class SpriteShapeTest : public ::testing::TestWithParam<NameCase> {};

// Names are read as whole words, so "Background" is no "round" and "upgrade" no "up".
TEST_P(SpriteShapeTest, ANamePicksItsShape) { EXPECT_EQ(spriteShape(GetParam().sprite), GetParam().shape) << GetParam().sprite; }

INSTANTIATE_TEST_SUITE_P(
    Names, SpriteShapeTest,
    ::testing::Values(NameCase{"", SpriteShape::Flat}, NameCase{"UISprite", SpriteShape::Rounded},
                      NameCase{"Background", SpriteShape::Rounded}, NameCase{"upgrade_button", SpriteShape::Rounded},
                      NameCase{"Knob", SpriteShape::Circle}, NameCase{"round_bg", SpriteShape::Circle},
                      NameCase{"LeftArrow", SpriteShape::ArrowLeft}, NameCase{"arrow_right_2", SpriteShape::ArrowRight},
                      NameCase{"Up", SpriteShape::ArrowUp}, NameCase{"horn_icon", SpriteShape::Horn},
                      NameCase{"CoinIcon", SpriteShape::Coin}, NameCase{"stars3", SpriteShape::Star},
                      NameCase{"PauseBtn", SpriteShape::Pause}, NameCase{"closeButton", SpriteShape::Cross},
                      NameCase{"WiperOff", SpriteShape::Wiper}, NameCase{"LightOnButton", SpriteShape::Light},
                      NameCase{"LampRed", SpriteShape::Circle}, NameCase{"Lampshade", SpriteShape::Rounded}));

TEST(SpriteTintTest, AColourWordTintsTheSprite) {
    EXPECT_GT(spriteTint("LampRed").r, 0.8f);
    EXPECT_LT(spriteTint("LampRed").g, 0.3f);
    EXPECT_GT(spriteTint("lamp_green").g, 0.8f);
    EXPECT_LT(spriteTint("lamp_green").r, 0.3f);
    EXPECT_EQ(spriteTint("Reddish").g, 1.0f) << "only a whole word is a colour";
}

TEST(SpriteWordsTest, SplitsAtSeparatorsHumpsAndDigits) {
    EXPECT_EQ(spriteWords("HUDLeftArrow_2x"), (std::vector<std::string>{"hud", "left", "arrow", "2", "x"}));
    EXPECT_EQ(spriteWords("  "), std::vector<std::string>{});
}

TEST(SpriteIconsTest, IconsAreInsideOutAtTheirCentreAndEdge) {
    AtlasImage atlas(512, 512);
    SpriteIcons icons(atlas);
    const AtlasCell& coin = icons.cell(SpriteShape::Coin);
    ASSERT_EQ(coin.width, SpriteIcons::kCellSize);
    EXPECT_GT(atlas.at(coin.x + coin.width / 2, coin.y + coin.height / 2), AtlasImage::kEdge) << "the coin's middle is ink";
    EXPECT_LT(atlas.at(coin.x + 1, coin.y + 1), AtlasImage::kEdge) << "its corner is not";
    // The arrow points right: ink near the right end of its middle row, none at the left end's top.
    const AtlasCell& right = icons.cell(SpriteShape::ArrowRight);
    EXPECT_GT(atlas.at(right.x + right.width * 3 / 4, right.y + right.height / 2), AtlasImage::kEdge);
    EXPECT_LT(atlas.at(right.x + right.width / 4, right.y + right.height / 5), AtlasImage::kEdge);
    EXPECT_EQ(icons.cell(SpriteShape::Rounded).width, 0);
}

}  // namespace
}  // namespace tsim::gl
