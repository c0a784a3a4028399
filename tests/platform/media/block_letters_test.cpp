#include <gtest/gtest.h>

#include <string>

#include "platform/media/BlockLetters.h"

namespace tsim {
namespace {

float area(const std::vector<LetterBlock>& blocks) {
    float sum = 0;
    for (const LetterBlock& b : blocks) sum += (b.x1 - b.x0) * (b.y1 - b.y0);
    return sum;
}

// The rectangles cover exactly the lit cells: none left out, none twice, none outside the letter.
TEST(BlockLettersTest, BlocksCoverEachLetterSLitCellsOnce) {
    const struct {
        const char* text;
        float litCells;
    } cases[] = {{"E", 18}, {"T", 11}, {"O", 16}, {"W", 17}, {"-", 3}};
    for (const auto& c : cases) {
        const auto blocks = BlockLetters::blocks(c.text);
        EXPECT_FLOAT_EQ(area(blocks), c.litCells) << c.text;
        for (const LetterBlock& b : blocks) {
            EXPECT_GE(b.x0, 0) << c.text;
            EXPECT_LE(b.x1, BlockLetters::kColumns) << c.text;
            EXPECT_GE(b.y0, 0) << c.text;
            EXPECT_LE(b.y1, BlockLetters::kRows) << c.text;
            EXPECT_LT(b.x0, b.x1) << c.text;
            EXPECT_LT(b.y0, b.y1) << c.text;
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t k = i + 1; k < blocks.size(); ++k) {
                const LetterBlock &a = blocks[i], &b = blocks[k];
                const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
                EXPECT_TRUE(apart) << c.text << ": blocks " << i << " and " << k << " overlap";
            }
    }
}

TEST(BlockLettersTest, SmallLettersAreCapitalsAndUnknownCharactersLeaveAGap) {
    const auto upper = BlockLetters::blocks("SURAT"), lower = BlockLetters::blocks("Surat");
    ASSERT_EQ(upper.size(), lower.size());
    for (size_t i = 0; i < upper.size(); ++i) EXPECT_EQ(upper[i].x0, lower[i].x0);
    const auto gap = BlockLetters::blocks("T?T");
    EXPECT_FLOAT_EQ(area(gap), 22);
    float right = 0;
    for (const LetterBlock& b : gap) right = std::max(right, b.x1);
    EXPECT_FLOAT_EQ(right, static_cast<float>(BlockLetters::width("T?T"))) << "the second T stands two places on";
    EXPECT_EQ(BlockLetters::width(""), 0);
    EXPECT_TRUE(BlockLetters::blocks("").empty());
}

}  // namespace
}  // namespace tsim
