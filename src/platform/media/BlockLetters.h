#pragma once
// Capital letters drawn as blocks on a 5 by 7 grid, for names standing in the world (a
// station's board): a text becomes a few rectangles, built as raised slabs on a sign. Small
// letters are drawn as capitals; a character the grid has no drawing for leaves a gap.
#include <string_view>
#include <vector>

namespace tsim {

struct LetterBlock {
    // In cells of the grid, x to the right from the text's left edge, y up from its baseline.
    float x0, y0, x1, y1;
};

struct BlockLetters {
    static constexpr int kColumns = 5, kRows = 7;
    static constexpr int kAdvance = kColumns + 1;  // a cell's gap between letters

    // The grid's cells of `text`, lit cells joined into as few rectangles as rows allow.
    static std::vector<LetterBlock> blocks(std::string_view text);
    // The text's width in cells (no gap after the last letter); 0 for an empty text.
    static int width(std::string_view text);
};

}  // namespace tsim
