#pragma once
// A label. With richText on, colour tags in the string colour parts of it (see RichText.h).
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace tsim {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
    TSIM_TYPE(Text, Graphic)
public:
    static void describe(TypeInfo& t);

    std::string text;
    int fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    // The pieces to draw, each in one colour.
    std::vector<TextRun> runs() const;
    // What the player reads: the text without its markup.
    std::string displayedText() const;
};

}  // namespace tsim
