/*
 * Follows a sprite from its name to its drawn picture. The name is split into lowercase words, and
 * these choose a shape and perhaps a tint. SpriteIcons draws a shape's picture as coloured layers,
 * each in its own cell of an atlas, and the fixture reads those cells back to ask which colour
 * shows at a point. The last tests check the space: pictures go into the atlas first and the font
 * after them, so a new picture can push glyphs out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/backends/gl/FontAtlas.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/gl/SpriteIcons.h"
#include "platform/backends/gl/SpritePictures.h"

namespace tsim::gl {
namespace {

struct NameCase {
    const char* sprite;
    SpriteShape shape;
};

class SpriteShapeTest : public ::testing::TestWithParam<NameCase> {};

// Names are read as whole words, so "Background" is no "round" and "upgrade" no "up".
TEST_P(SpriteShapeTest, ANamePicksItsShape) { EXPECT_EQ(spriteShape(GetParam().sprite), GetParam().shape) << GetParam().sprite; }

// Many rows settle which word wins. GearRightArrow is an arrow and not a gear, Train_2_Lock is a
// lock and not a train, and Star_Empty and EmptyStar agree whatever the word order. Numbers must
// match in full: Train_4 has a picture, while Train_5 and Train_12 fall back to Rounded, and rank
// 11 falls back to the general Rank. A name without a known word gives Rounded; the empty name
// gives Flat.
INSTANTIATE_TEST_SUITE_P(
    Names, SpriteShapeTest,
    ::testing::Values(
        NameCase{"", SpriteShape::Flat}, NameCase{"UISprite", SpriteShape::Rounded}, NameCase{"Background", SpriteShape::Rounded},
        NameCase{"ButtonBackground", SpriteShape::Rounded}, NameCase{"CoinPanel", SpriteShape::Rounded},
        NameCase{"Train_Card_BG", SpriteShape::Rounded}, NameCase{"Speed_Bar", SpriteShape::Rounded},
        NameCase{"FuelFill", SpriteShape::Rounded}, NameCase{"Train_2_Lock", SpriteShape::Lock}, NameCase{"Knob", SpriteShape::Circle}, NameCase{"round_bg", SpriteShape::Circle},
        NameCase{"LeftArrow", SpriteShape::ArrowLeft}, NameCase{"arrow_right_2", SpriteShape::ArrowRight},
        NameCase{"GearRightArrow", SpriteShape::ArrowRight},
        NameCase{"GearNone", SpriteShape::Rounded}, NameCase{"GearLeft", SpriteShape::ArrowLeft}, NameCase{"Up", SpriteShape::ArrowUp},
        NameCase{"HandDown", SpriteShape::ArrowDown}, NameCase{"horn_icon", SpriteShape::Horn},
        NameCase{"CoinIcon", SpriteShape::Coin}, NameCase{"Coins", SpriteShape::Coins}, NameCase{"LevelLock", SpriteShape::Lock},
        NameCase{"Locked", SpriteShape::Lock}, NameCase{"stars3", SpriteShape::Star}, NameCase{"Star_Empty", SpriteShape::StarEmpty},
        NameCase{"EmptyStar", SpriteShape::StarEmpty}, NameCase{"PauseBtn", SpriteShape::Pause}, NameCase{"Play", SpriteShape::Play},
        NameCase{"closeButton", SpriteShape::Cross}, NameCase{"WiperOff", SpriteShape::Wiper},
        NameCase{"LightOnButton", SpriteShape::Light}, NameCase{"LampRed", SpriteShape::Circle},
        NameCase{"Lampshade", SpriteShape::Rounded}, NameCase{"Train_1", SpriteShape::Train1}, NameCase{"Train2", SpriteShape::Train2},
        NameCase{"train_img_3", SpriteShape::Train3}, NameCase{"Train_4", SpriteShape::Train4},
        NameCase{"Train_5", SpriteShape::Rounded}, NameCase{"Train", SpriteShape::Rounded}, NameCase{"Train_12", SpriteShape::Rounded},
        NameCase{"GearIcon", SpriteShape::Gear}, NameCase{"Settings", SpriteShape::Gear}, NameCase{"SoundOn", SpriteShape::Sound},
        NameCase{"Sound_Off", SpriteShape::SoundOff}, NameCase{"SoundMute", SpriteShape::SoundOff}, NameCase{"Music", SpriteShape::Music},
        NameCase{"MusicOff", SpriteShape::MusicOff}, NameCase{"info_btn", SpriteShape::Info}, NameCase{"HomeButton", SpriteShape::Home},
        NameCase{"Back", SpriteShape::Back}, NameCase{"Shop", SpriteShape::Shop}, NameCase{"FuelIcon", SpriteShape::Fuel},
        NameCase{"Repair", SpriteShape::Repair}, NameCase{"Wash", SpriteShape::Wash}, NameCase{"Coach_Icon", SpriteShape::Coach},
        NameCase{"Bank", SpriteShape::Bank}, NameCase{"DailyGift", SpriteShape::Gift}, NameCase{"Quest", SpriteShape::Quest},
        NameCase{"RankBadge", SpriteShape::Rank}, NameCase{"rank 0", SpriteShape::Rank0},
        NameCase{"rank 1", SpriteShape::Rank1}, NameCase{"Rank_7", SpriteShape::Rank7}, NameCase{"rank 10", SpriteShape::Rank10},
        NameCase{"rank 11", SpriteShape::Rank}, NameCase{"VideoAd", SpriteShape::Video}, NameCase{"Clock", SpriteShape::Clock},
        NameCase{"Check", SpriteShape::Check}, NameCase{"ExitBtn", SpriteShape::Exit}, NameCase{"Map", SpriteShape::Map},
        NameCase{"Wheel", SpriteShape::Wheel}, NameCase{"WheelPointer", SpriteShape::Pointer}, NameCase{"SpinWheel", SpriteShape::Wheel}, NameCase{"Pointer", SpriteShape::Pointer},
        NameCase{"upgrade_button", SpriteShape::Upgrade}, NameCase{"Speed", SpriteShape::Speed}, NameCase{"Brake", SpriteShape::Brake},
        NameCase{"ControlIcon", SpriteShape::Control}));

TEST(SpriteTintTest, AColourWordTintsTheSprite) {
    EXPECT_GT(spriteTint("LampRed").r, 0.8f);
    EXPECT_LT(spriteTint("LampRed").g, 0.3f);
    EXPECT_GT(spriteTint("lamp_green").g, 0.8f);
    EXPECT_LT(spriteTint("lamp_green").r, 0.3f);
    // Green left at its full 1 means no tint: the word "red" would have pulled it below 0.3.
    EXPECT_EQ(spriteTint("Reddish").g, 1.0f) << "only a whole word is a colour";
}

TEST(SpriteWordsTest, SplitsAtSeparatorsHumpsAndDigits) {
    // The run of capitals ends before the L because a small letter follows it, so HUD stays one
    // word. The underscore is dropped, and the 2 parts from the x without a separator.
    EXPECT_EQ(spriteWords("HUDLeftArrow_2x"), (std::vector<std::string>{"hud", "left", "arrow", "2", "x"}));
    // Separators alone give no words at all, not a list with an empty one.
    EXPECT_EQ(spriteWords("  "), std::vector<std::string>{});
}

// Counts on the shapes with pictures forming one unbroken run in the enum, starting at ArrowLeft.
// A picture placed outside that run would escape the loops below.
SpriteShape iconAt(int i) { return static_cast<SpriteShape>(static_cast<int>(SpriteShape::ArrowLeft) + i); }

class SpriteIconsTest : public ::testing::Test {
protected:
    SpriteIconsTest() : atlas(2048, 2048), icons(atlas) {}
    // The colour of the top layer with ink at a point of the picture's box (0..1 from the lower
    // left), or nothing.
    std::optional<Color> inkAt(SpriteShape shape, Vec2 at) const {
        std::optional<Color> ink;
        for (const IconLayer& l : icons.layers(shape)) {
            // The upper ends are excluded: at l.max.x the column would come out as the cell's
            // width, which is the first column of whatever lies beside it in the atlas.
            if (at.x < l.min.x || at.x >= l.max.x || at.y < l.min.y || at.y >= l.max.y) continue;
            // Scales the point from the layer's box to 0..1, as a layer may cover just a part of
            // the picture.
            const Vec2 t = (at - l.min) / (l.max - l.min);
            const int x = l.cell.x + static_cast<int>(t.x * static_cast<float>(l.cell.width));
            // Pictures count y upwards and atlas rows count downwards, so y is turned over: at
            // three quarters of the height of a 64-row cell this gives row 16.
            const int y = l.cell.y + static_cast<int>((1 - t.y) * static_cast<float>(l.cell.height));
            // The loop goes on after a hit, because later layers lie on top and the last one with
            // ink decides the colour.
            if (atlas.at(x, y) > AtlasImage::kEdge) ink = l.color;
        }
        return ink;
    }
    // A coarse print of the picture's colours, to tell pictures apart.
    std::vector<int> print(SpriteShape shape) const {
        // Holds 256 numbers, one for each square of a 16 by 16 grid, sampled at the square's
        // middle.
        std::vector<int> cells;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const auto ink = inkAt(shape, {(static_cast<float>(x) + 0.5f) / 16, (static_cast<float>(y) + 0.5f) / 16});
                // Zero means no ink; otherwise each channel is cut to 0..3 and the three are
                // packed into 1..64. Gold {1, 0.8, 0.2} gives 3, 3 and 0, so 1 + 48 + 12 = 61. The
                // factor is 3.99 and not 4 so that a full channel stays at 3.
                cells.push_back(ink ? 1 + static_cast<int>(ink->r * 3.99f) * 16 + static_cast<int>(ink->g * 3.99f) * 4 + static_cast<int>(ink->b * 3.99f) : 0);
            }
        return cells;
    }
    // Must be declared before the icons, which draw into it while they are constructed.
    AtlasImage atlas;
    SpriteIcons icons;
};

TEST_F(SpriteIconsTest, EveryPictureHasInkAndDiffersFromEveryOther) {
    // Maps a print to the first picture that had it.
    std::map<std::vector<int>, SpriteShape> seen;
    for (int i = 0; i < kIconCount; ++i) {
        const SpriteShape shape = iconAt(i);
        ASSERT_FALSE(icons.layers(shape).empty()) << "picture " << i << " has no layers";
        // An outlined picture has one layer more than it declares. A lower count means that a
        // layer was left out.
        EXPECT_EQ(icons.layers(shape).size(), picture(shape).layers.size() + (picture(shape).outlined ? 1 : 0))
            << "picture " << i << ": every layer has ink";
        const std::vector<int> cells = print(shape);
        // Squares with ink: all 256 less the empty ones.
        const int ink = static_cast<int>(cells.size() - static_cast<size_t>(std::count(cells.begin(), cells.end(), 0)));
        EXPECT_GT(ink, 12) << "picture " << i << " is more than a speck";
        EXPECT_LT(ink, 256) << "picture " << i << " is more than a filled square";
        // On a clash emplace keeps the old entry and returns it, so the message can name both
        // pictures.
        const auto [where, fresh] = seen.emplace(cells, shape);
        EXPECT_TRUE(fresh) << "pictures " << static_cast<int>(where->second) << " and " << static_cast<int>(shape) << " look the same";
    }
}

TEST_F(SpriteIconsTest, PicturesStandTheRightWayUp) {
    auto has = [&](SpriteShape shape, Vec2 at) { return inkAt(shape, at).has_value(); };
    // The coin is ink in its middle and clear in its corner; the arrow points right; the
    // lock's shackle is above its body; a train stands on its rail and is twice as wide as high.
    EXPECT_TRUE(has(SpriteShape::Coin, {0.5f, 0.5f}));
    EXPECT_FALSE(has(SpriteShape::Coin, {0.02f, 0.02f}));
    EXPECT_TRUE(has(SpriteShape::ArrowRight, {0.75f, 0.5f}));
    // Above the arrow's shaft and left of its head. An arrow drawn the wrong way round would have
    // ink near here.
    EXPECT_FALSE(has(SpriteShape::ArrowRight, {0.25f, 0.8f}));
    EXPECT_TRUE(has(SpriteShape::Lock, {0.5f, 0.3f}));
    EXPECT_FALSE(has(SpriteShape::Lock, {0.5f, 0.62f})) << "the space inside the shackle";
    EXPECT_TRUE(has(SpriteShape::Lock, {0.5f, 0.78f})) << "the shackle's top";
    for (SpriteShape train : {SpriteShape::Train1, SpriteShape::Train2, SpriteShape::Train3, SpriteShape::Train4}) {
        // Width over height.
        EXPECT_EQ(icons.aspect(train), 2.0f);
        EXPECT_TRUE(has(train, {0.5f, 0.06f})) << "the rail";
    }
    EXPECT_EQ(icons.aspect(SpriteShape::Coin), 1.0f);
}

TEST_F(SpriteIconsTest, TheWheelShowsASectorsMiddleUnderThePointerAtEveryEighthOfATurn) {
    auto colourAt = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180;
        // Sine for x and cosine for y make 0 degrees point up and 90 degrees point right, to {0.8,
        // 0.5}.
        return inkAt(SpriteShape::Wheel, Vec2(0.5f) + Vec2(std::sin(a), std::cos(a)) * 0.3f);  // clockwise from the top
    };
    for (int sector = 0; sector < 8; ++sector) {
        // Sector 0 is centred on the top and reaches 22.5 degrees to either side, so probes 15
        // degrees off the middle stay inside with 7.5 to spare.
        const float middle = 45.0f * static_cast<float>(sector);
        ASSERT_TRUE(colourAt(middle).has_value());
        EXPECT_EQ(colourAt(middle - 15), colourAt(middle)) << "sector " << sector;
        EXPECT_EQ(colourAt(middle + 15), colourAt(middle)) << "sector " << sector;
        // The middle of the next sector. For sector 7 this comes round to sector 0, which works
        // because eight sectors can alternate without a seam.
        EXPECT_NE(colourAt(middle + 45), colourAt(middle)) << "the colours alternate";
    }
}

TEST_F(SpriteIconsTest, ColouredPicturesKeepTheirColoursAndOneColourIconsAreWhite) {
    auto has = [&](SpriteShape shape, auto test) {
        for (const IconLayer& l : icons.layers(shape))
            if (test(l.color)) return true;
        return false;
    };
    auto gold = [](const Color& c) { return c.r > 0.9f && c.g > 0.6f && c.b < 0.3f; };
    EXPECT_TRUE(has(SpriteShape::Coin, gold));
    EXPECT_TRUE(has(SpriteShape::Star, gold));
    EXPECT_FALSE(has(SpriteShape::Lock, gold));
    EXPECT_TRUE(has(SpriteShape::Check, [](const Color& c) { return c.g > c.r + 0.3f; })) << "a green tick";
    // Asserted, not expected, as the next line reads the first layer.
    ASSERT_EQ(icons.layers(SpriteShape::Gear).size(), 1u);
    EXPECT_EQ(icons.layers(SpriteShape::Gear)[0].color, (Color{1, 1, 1, 1}));
    // A shape without a picture answers with an empty list.
    EXPECT_TRUE(icons.layers(SpriteShape::Rounded).empty());
}

// The renderer fills its atlas with the pictures, then the font: both must fit, or glyphs
// (the accented letters, the rupee sign) silently go missing from the game's texts.
TEST(SpriteIconsRoomTest, TheRenderersAtlasHoldsEveryPictureAndEveryGlyph) {
    // The same size and the same filling order as in the renderer; with the font first, the
    // pictures would be the ones to run out of room.
    AtlasImage atlas(GlRenderer::kAtlasSide, GlRenderer::kAtlasSide);
    SpriteIcons icons(atlas);
    const FontAtlas font(TSIM_FONT_FILE, atlas);
    // A font alone in a large atlas shows which glyphs there are to draw, so the test needs no
    // list of characters.
    AtlasImage roomy(4096, 4096);
    const FontAtlas alone(TSIM_FONT_FILE, roomy);
    for (int i = 0; i < kIconCount; ++i) EXPECT_FALSE(icons.layers(iconAt(i)).empty()) << "picture " << i;
    int glyphs = 0;
    for (uint32_t cp = 32; cp < 0x2800; ++cp) {
        const bool drawn = alone.glyph(cp).cell.width > 0;
        glyphs += drawn;
        // Both atlases must agree. A cell of width 0 in both is accepted, so blank characters do
        // not count as missing.
        EXPECT_EQ(font.glyph(cp).cell.width > 0, drawn) << "glyph U+" << std::hex << cp;
    }
    EXPECT_GT(glyphs, 150);
}

TEST(SpriteIconsRoomTest, AFullAtlasLeavesPicturesOutInsteadOfOverwriting) {
    // Too small on purpose: some pictures fit and some do not.
    AtlasImage small(512, 512);
    SpriteIcons icons(small);
    int drawn = 0, missing = 0;
    for (int i = 0; i < kIconCount; ++i) (icons.layers(iconAt(i)).empty() ? missing : drawn) += 1;
    // Both counts matter. With nothing drawn the checks on the cells would pass without looking at
    // one, and with nothing missing the atlas was never full.
    EXPECT_GT(drawn, 0);
    EXPECT_GT(missing, 0);
    for (int i = 0; i < kIconCount; ++i)
        for (const IconLayer& l : icons.layers(iconAt(i))) {
            // The sum is one past the cell's last column, so it may equal the atlas width.
            EXPECT_LE(l.cell.x + l.cell.width, small.width());
            EXPECT_LE(l.cell.y + l.cell.height, small.height());
        }
}

}  // namespace
}  // namespace tsim::gl
