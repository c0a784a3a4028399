#pragma once
// What a person sees of the UI at one moment: the texts and buttons that are drawn on screen
// and not covered by something drawn over them. A text counts only when it is active, inside
// the screen, not empty, at least kMinTextPixels tall, and the topmost thing at its middle is
// itself or what it sits on; a button only when a touch at its middle would reach it.
// The human driver reads the screen through this and nothing else.
#include <string>
#include <vector>

#include "platform/ui/UiRect.h"

namespace tsim {

class Canvas;
class Engine;
class SceneObject;

struct SeenText {
    const SceneObject* object = nullptr;
    std::string name;  // the widget's name: where on the screen it is
    std::string text;
};

struct SeenButton {
    SceneObject* object = nullptr;
    std::string name;
};

class ScreenView {
public:
    static constexpr float kMinTextPixels = 10;

    // What is drawn now. Whether a thing is covered is found when it is asked for.
    static ScreenView look(const Engine& engine);

    // The text of the visible widget of that name; empty when none is seen.
    std::string text(const std::string& name) const;
    bool seesText(const std::string& name) const;
    SceneObject* button(const std::string& name) const;
    bool seesButton(const std::string& name) const { return button(name) != nullptr; }

    // Every text that is drawn large enough (covered or not) and every usable button.
    std::vector<SeenText> texts;
    std::vector<SeenButton> buttons;
    // Of those, the ones a person sees: nothing drawn over them.
    std::vector<const SeenText*> visibleTexts() const;
    bool sees(const SeenText& t) const { return uncovered(*t.object); }

private:
    bool uncovered(const SceneObject& object) const;
    bool reachable(const SceneObject& button) const;

    std::vector<Canvas*> canvases_;  // in draw order
    std::vector<const SceneObject*> drawOrder_;  // every active UI object, in the order drawn
};

}  // namespace tsim
