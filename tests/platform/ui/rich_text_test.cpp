/*
 * Checks how a marked-up string becomes a list of text pieces, each with its colour. A table of
 * inputs goes through parseRichText with white as the base colour, and the full list of runs is
 * compared, so a run split in the wrong place fails as surely as a wrong colour. Two further tests
 * cover what the table cannot: a base colour that is half transparent, and the Text widget with
 * its markup switched off.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace tsim {

// Readable failures: gtest finds this next to TextRun.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" " << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a << "}";
}

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// The hex pairs AA, FF and 08 are 170, 255 and 8, each divided by 255 to give a channel from 0 to
// 1.
constexpr Color kLime{0xAA / 255.0f, 1, 8 / 255.0f, 1};

struct RichCase {
    const char* what;
    const char* text;
    std::vector<TextRun> expected;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, SplitsTextIntoColouredRuns) {
    const RichCase& c = GetParam();
    EXPECT_EQ(parseRichText(c.text, kWhite), c.expected) << c.what;
}

// An opening tag counts only if a closing tag is left for it. In "outer never closed" the one
// closing tag belongs to the inner green tag, so the red tag stays in the text, joined to the "a"
// after it, and both take the base colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        RichCase{"plain", "Exc 42%", {{"Exc 42%", kWhite}}},
        RichCase{"empty", "", {}},
        RichCase{"coloured number",
                 "You may earn up to <color=#AAFF08>120</color> coin with this drive",
                 {{"You may earn up to ", kWhite}, {"120", kLime}, {" coin with this drive", kWhite}}},
        RichCase{"lower-case hex", "<color=#aaff08>1</color>", {{"1", kLime}}},
        RichCase{"alpha", "<color=#FF000080>half</color>", {{"half", Color{1, 0, 0, 128 / 255.0f}}}},
        RichCase{"nested", "<color=#FF0000>a<color=#00FF00>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
        RichCase{"same colour joins", "<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
        RichCase{"empty pair", "<color=#FF0000></color>x", {{"x", kWhite}}},
        RichCase{"unknown tag", "<b>bold</b>", {{"<b>bold</b>", kWhite}}},
        RichCase{"named colour is not supported", "<color=red>x</color>", {{"<color=red>x</color>", kWhite}}},
        RichCase{"never closed", "<color=#FF0000>open", {{"<color=#FF0000>open", kWhite}}},
        RichCase{"close without open", "a</color>b", {{"a</color>b", kWhite}}},
        RichCase{"close before open", "</color><color=#FF0000>x", {{"</color><color=#FF0000>x", kWhite}}},
        RichCase{"outer never closed", "<color=#FF0000>a<color=#00FF00>b</color>", {{"<color=#FF0000>a", kWhite}, {"b", kGreen}}},
        RichCase{"one close too many", "<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", kWhite}}},
        RichCase{"bad hex digit", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kWhite}}},
        RichCase{"short hex", "<color=#FFF>x</color>", {{"<color=#FFF>x</color>", kWhite}}},
        RichCase{"no closing bracket", "<color=#FF0000 x</color>", {{"<color=#FF0000 x</color>", kWhite}}},
        RichCase{"cut off at the end", "a <color=#", {{"a <color=#", kWhite}}},
        RichCase{"less-than sign", "1 < 2", {{"1 < 2", kWhite}}},
        RichCase{"bytes of other scripts pass through", "<color=#00FF00>\xE2\x82\xB9 5</color>", {{"\xE2\x82\xB9 5", kGreen}}}),
    [](const auto& info) {
        std::string n = info.param.what;
        // gtest accepts only letters, digits and underscores in these names, and they must be
        // unique: "lower-case hex" becomes "lower_case_hex", so two cases must differ in more than
        // punctuation.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(RichText, TagColoursFadeWithTheBaseColour) {
    // A grey, half transparent base separates the two effects: the tag replaces the grey entirely,
    // but its alpha of 1 is scaled by 0.5.
    const Color base{0.2f, 0.2f, 0.2f, 0.5f};
    const auto runs = parseRichText("a<color=#FF0000>b</color>", base);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, base);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));
}

TEST(RichText, TextWidgetShowsMarkupLiterallyWhenRichTextIsOff) {
    test::TestWorld world;
    auto* text = world.add<Text>("M_EarnProfit_TXT");
    text->text = "up to <color=#AAFF08>120</color> coin";
    EXPECT_EQ(text->displayedText(), "up to 120 coin");
    EXPECT_EQ(text->runs().size(), 3u);
    // The flag is set after the text was already read as three runs, so both the string and the
    // runs must follow a later change.
    text->richText = false;
    EXPECT_EQ(text->displayedText(), text->text);
    EXPECT_EQ(text->runs().size(), 1u);
}

}  // namespace
}  // namespace tsim
