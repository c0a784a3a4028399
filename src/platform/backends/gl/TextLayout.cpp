/*
 * Flattens the coloured runs into characters that carry their own colour, so wrapping and kerning
 * work straight across run boundaries. layoutText collects them into paragraphs, wrap turns each
 * paragraph into lines, and widthOf measures a line both for the wrapping test and for its
 * alignment. Font metrics are fractions of the font size, hence the multiplications by size.
 */
#include "platform/backends/gl/TextLayout.h"

#include <algorithm>

namespace tsim::gl {

namespace {

struct Char {
    uint32_t cp;
    Color color;
};

using Line = std::vector<Char>;

// Kerning belongs to the left character of a pair, so the last one gets none. Measuring and pen
// movement share this function, which keeps widths and placement in agreement.
float advanceOf(const FontAtlas& font, const Line& line, size_t i, float size) {
    float a = font.glyph(line[i].cp).advance * size;
    if (i + 1 < line.size()) a += font.kerning(line[i].cp, line[i + 1].cp) * size;
    return a;
}

// Trailing spaces do not count, so a centred or right-aligned line is placed by its visible text;
// a line of spaces measures 0.
float widthOf(const FontAtlas& font, const Line& line, float size) {
    size_t end = line.size();
    while (end > 0 && line[end - 1].cp == ' ') --end;
    float w = 0;
    for (size_t i = 0; i < end; ++i) w += advanceOf(font, line, i, size);
    return w;
}

// Breaks one paragraph into lines no wider than maxWidth, at spaces.
void wrap(const FontAtlas& font, const Line& paragraph, float size, float maxWidth, std::vector<Line>& lines) {
    if (maxWidth <= 0) {
        lines.push_back(paragraph);
        return;
    }
    Line current;
    size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the spaces that follow it.
        size_t end = i;
        while (end < paragraph.size() && paragraph[end].cp != ' ') ++end;
        while (end < paragraph.size() && paragraph[end].cp == ' ') ++end;
        Line candidate = current;
        candidate.insert(candidate.end(), paragraph.begin() + static_cast<long>(i), paragraph.begin() + static_cast<long>(end));
        // An empty current line accepts its first word whatever its width, which avoids a blank
        // line before an overlong word. The tolerance absorbs rounding when the rectangle is
        // exactly as wide as the text.
        if (!current.empty() && widthOf(font, candidate, size) > maxWidth + 1e-3f) {
            lines.push_back(current);
            current.assign(paragraph.begin() + static_cast<long>(i), paragraph.begin() + static_cast<long>(end));
        } else {
            current = std::move(candidate);
        }
        i = end;
    }
    // An empty paragraph arrives here with no characters and still adds a line, so blank lines
    // keep their height.
    lines.push_back(current);
}

}  // namespace

TextBlock layoutText(const FontAtlas& font, const std::vector<TextRun>& runs, float size, TextAnchor alignment,
                     const UiRect& rect) {
    TextBlock block;
    // Written as a negation so that a NaN size is rejected too.
    if (!(size > 0)) return block;
    std::vector<Line> paragraphs(1);
    for (const TextRun& run : runs)
        for (uint32_t cp : decodeUtf8(run.text)) {
            if (cp == '\n') {
                paragraphs.emplace_back();
                continue;
            }
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            paragraphs.back().push_back({cp, run.color});
        }
    std::vector<Line> lines;
    for (const Line& p : paragraphs) wrap(font, p, size, rect.width(), lines);

    block.lineHeight = font.lineHeight() * size;
    const float total = block.lineHeight * static_cast<float>(lines.size());
    const int column = static_cast<int>(alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    // The top of the block: with a rectangle from 0 to 100 and a total of 60, upper gives 100,
    // middle 80 and lower 60.
    const float top = row == 0 ? rect.max.y : row == 1 ? rect.center().y + total * 0.5f : rect.min.y + total;

    for (size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float width = widthOf(font, line, size);
        block.lineWidths.push_back(width);
        float pen = column == 0 ? rect.min.x : column == 1 ? rect.center().x - width * 0.5f : rect.max.x - width;
        const float baseline = top - font.ascent() * size - block.lineHeight * static_cast<float>(n);
        for (size_t i = 0; i < line.size(); ++i) {
            const Glyph& g = font.glyph(line[i].cp);
            // A glyph with an empty cell adds no quad but still moves the pen.
            if (g.cell.width > 0) {
                const Vec2 min(pen + g.left * size, baseline + (g.top - g.height) * size);
                const Vec2 max(min.x + g.width * size, baseline + g.top * size);
                block.quads.push_back({min, max, g.cell.u0(), g.cell.v0(), g.cell.u1(), g.cell.v1(), line[i].color});
            }
            pen += advanceOf(font, line, i, size);
        }
    }
    return block;
}

}  // namespace tsim::gl
