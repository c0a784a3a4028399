#pragma once
// Colour markup in texts: "<color=#RRGGBB>…</color>" and "<color=#RRGGBBAA>…</color>", nested
// as deep as needed. A tag that is unknown, malformed or has no partner is ordinary text and is
// shown as written, so a typo in a label shows up on screen instead of eating the label.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tsim {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The text split into runs of one colour each, in order; empty runs are left out and
// neighbouring runs of the same colour are joined. Untagged text has `base`; a tag's colour
// keeps its own alpha multiplied by the base alpha, so fading a label fades its coloured parts.
std::vector<TextRun> parseRichText(std::string_view text, const Color& base);

}  // namespace tsim
