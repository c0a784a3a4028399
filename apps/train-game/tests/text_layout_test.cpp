/*
 * Lays out text with a real font and measures the result: the line widths for wrapping, and the
 * glyph quads for place and colour. Baking a font is shared by a whole suite, and the tests just
 * read it. In this space y grows upwards, so the upper edge of a box is its max.y. The tests for
 * broken font files and for decoding UTF-8 need no shared font and stand apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/gl/FontAtlas.h"
#include "platform/backends/gl/TextLayout.h"

namespace tsim::gl {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Runs once per suite. TextAlignTest inherits it and so bakes the font again for its own
    // tests.
    static void SetUpTestSuite() {
        atlas = std::make_unique<AtlasImage>(1024, 1024);
        font = std::make_unique<FontAtlas>(TSIM_FONT_FILE, *atlas);
    }
    static void TearDownTestSuite() {
        // The font goes first, as it was built on the atlas.
        font.reset();
        atlas.reset();
    }
    static TextBlock layout(const std::string& text, const UiRect& rect, TextAnchor anchor = TextAnchor::UpperLeft,
                            float size = 20) {
        return layoutText(*font, {{text, Color{1, 1, 1, 1}}}, size, anchor, rect);
    }
    static std::unique_ptr<AtlasImage> atlas;
    static std::unique_ptr<FontAtlas> font;
};

std::unique_ptr<AtlasImage> TextLayoutTest::atlas;
std::unique_ptr<FontAtlas> TextLayoutTest::font;

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesWithinTheWidth) {
    const UiRect narrow{{0, 0}, {200, 400}};
    const TextBlock block = layout("Next station in two kilometres, stop in the yellow zone", narrow);
    ASSERT_GT(block.lineWidths.size(), 2u);
    // The small allowance covers rounding in the summed glyph widths.
    for (float w : block.lineWidths) EXPECT_LE(w, narrow.width() + 1e-3f);
    for (const GlyphQuad& q : block.quads) EXPECT_LT(q.min.x, narrow.max.x) << "a glyph starts beyond the right edge";
}

TEST_F(TextLayoutTest, LineBreaksAndOverlongWords) {
    // The empty line between the two breaks counts as a line of its own.
    EXPECT_EQ(layout("one\ntwo\n\nfour", {{0, 0}, {1000, 100}}).lineWidths.size(), 4u);
    const TextBlock word = layout("Supercalifragilistic", {{0, 0}, {20, 100}});
    EXPECT_EQ(word.lineWidths.size(), 1u) << "a word wider than the box stays whole";
    EXPECT_GT(word.lineWidths[0], 20);
    // A size of zero lays out nothing and does not fail.
    EXPECT_TRUE(layout("anything", {{0, 0}, {100, 100}}, TextAnchor::UpperLeft, 0).quads.empty());
}

struct AlignCase {
    TextAnchor anchor;
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 upper, 1 middle, 2 lower
};

// Adds the parameter to a fixture that is already a Test. TestWithParam would bring in a second
// Test base.
class TextAlignTest : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, TheBlockSitsWhereTheAnchorSays) {
    const AlignCase& c = GetParam();
    const UiRect box{{100, 100}, {700, 400}};
    const TextBlock block = layout("Limit 40-100", box, c.anchor, 40);
    ASSERT_FALSE(block.quads.empty());
    // Start inside out, so the first quad sets all four edges.
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const GlyphQuad& q : block.quads) {
        left = std::min(left, q.min.x);
        right = std::max(right, q.max.x);
        bottom = std::min(bottom, q.min.y);
        top = std::max(top, q.max.y);
    }
    // Glyph cells carry a few pixels of distance field around the ink: allow that much.
    const float slack = FontAtlas::kPadding / FontAtlas::kBakeSize * 40 + 4;
    const float middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    if (c.column == 0) {
        EXPECT_NEAR(left, box.min.x, slack);
    }
    if (c.column == 1) {
        EXPECT_NEAR(middleX, box.center().x, slack);
    }
    if (c.column == 2) {
        EXPECT_NEAR(right, box.max.x, slack);
    }
    if (c.row == 0) {
        // The ink does not fill the whole height of its line, so the vertical checks allow more
        // than the horizontal ones.
        EXPECT_NEAR(top, box.max.y, slack + 10);
    }
    if (c.row == 1) {
        EXPECT_NEAR(middleY, box.center().y, slack + 6);
    }
    if (c.row == 2) {
        EXPECT_NEAR(bottom, box.min.y, slack + 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAlignTest,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, 0, 0}, AlignCase{TextAnchor::UpperCenter, 1, 0},
                                           AlignCase{TextAnchor::MiddleRight, 2, 1}, AlignCase{TextAnchor::MiddleCenter, 1, 1},
                                           AlignCase{TextAnchor::LowerLeft, 0, 2}, AlignCase{TextAnchor::LowerRight, 2, 2}));

TEST_F(TextLayoutTest, ColourRunsColourTheirGlyphs) {
    const Color yellow{1, 0.8f, 0.2f, 1};
    const TextBlock block =
        layoutText(*font, {{"Go ", {1, 1, 1, 1}}, {"42", yellow}}, 20, TextAnchor::UpperLeft, {{0, 0}, {500, 100}});
    // G, o, 4 and 2: quads 0 and 1 come from the white run, 2 and 3 from the yellow one. Quad
    // numbers and character positions differ after a space.
    ASSERT_EQ(block.quads.size(), 4u) << "the space has no quad";
    EXPECT_EQ(block.quads[1].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(block.quads[2].color, yellow);
    EXPECT_EQ(block.quads[3].color, yellow);
}

TEST_F(TextLayoutTest, UnknownCharactersShowAsQuestionMarks) {
    EXPECT_FALSE(font->has(0x4E2D));
    const Glyph& missing = font->glyph(0x4E2D);
    // Compares addresses: an unknown character gets the very glyph of the question mark, not a
    // copy.
    EXPECT_EQ(&missing, &font->glyph('?'));
    EXPECT_TRUE(font->has(0x20B9)) << "the rupee sign is baked";
}

TEST(FontAtlasTest, AMissingOrBrokenFontFileIsAClearError) {
    AtlasImage atlas(256, 256);
    EXPECT_THROW(FontAtlas("/no/such/font.ttf", atlas), std::runtime_error);
    // This file exists and can be read but is no font, so it tests parsing where the line above
    // tests opening.
    EXPECT_THROW(FontAtlas(TSIM_SOURCE_DIR "/CMakeLists.txt", atlas), std::runtime_error);
}

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
    // One, two and three bytes in turn. C3 A9 gives 3 * 64 + 41 = 233, which is 0xE9.
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xB9"), (std::vector<uint32_t>{'A', 0xE9, 0x20B9}));
    // The literal is split because a hex escape takes all hex digits that follow, and b is one.
    EXPECT_EQ(decodeUtf8("\xFF" "b"), (std::vector<uint32_t>{0xFFFD, 'b'}));
    // Both bytes of the unfinished character are replaced, one by one.
    EXPECT_EQ(decodeUtf8("\xE2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD})) << "cut off at the end";
    // The lead byte alone is replaced; the letter after it is not swallowed.
    EXPECT_EQ(decodeUtf8("\xC3" "a"), (std::vector<uint32_t>{0xFFFD, 'a'}));
}

}  // namespace
}  // namespace tsim::gl
