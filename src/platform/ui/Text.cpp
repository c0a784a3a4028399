/*
 * Turns a label's string into coloured runs to draw; the displayed text is built by joining those
 * same runs, so both follow one parse.
 */
#include "platform/ui/Text.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(Text);

void Text::describe(TypeInfo& t) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.enumField("alignment", &Text::alignment,
                {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                 "LowerCenter", "LowerRight"});
    t.field("richText", &Text::richText);
}

std::vector<TextRun> Text::runs() const {
    // Without markup the whole string is one run in the label's own colour, and tags stay visible
    // as text.
    if (!richText) return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, color}};
    return parseRichText(text, color);
}

std::string Text::displayedText() const {
    std::string out;
    for (const TextRun& r : runs()) out += r.text;
    return out;
}

}  // namespace tsim
