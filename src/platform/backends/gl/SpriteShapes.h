#pragma once
// No art files: a sprite's name picks a shape drawn in code. Panels and buttons are rounded
// rectangles, knobs and dots circles, and a few names get an icon. The name is split into
// words (at underscores, spaces, digits and camel-case humps: "LeftArrow_2" is left, arrow, 2)
// and a whole word, case aside, picks the shape; first match in this list wins:
//   ""                                        flat rectangle (an image with no sprite)
//   circle knob round dot handle ring         circle
//   left / right / up / down                  arrow pointing that way
//   horn                                      horn
//   coin                                      coin
//   star                                      star
//   pause / play                              pause bars / play triangle
//   close cross                               cross
//   wiper wipers                              wiper arm over its sweep
//   light headlight                           a headlamp with its beam
//   anything else                             rounded rectangle
// "lamp" is a circle too. A colour word (red, amber, yellow, green) tints the sprite, so a
// signal lamp sprite shows its colour whatever colour the image carries.
#include <string>
#include <vector>

#include "platform/core/Math.h"


namespace tsim::gl {

enum class SpriteShape {
    Flat, Rounded, Circle, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Horn, Coin, Star, Pause, Play, Cross, Wiper, Light
};

constexpr int kIconCount = 12;  // the shapes from ArrowLeft on

SpriteShape spriteShape(const std::string& spriteName);
std::vector<std::string> spriteWords(const std::string& spriteName);
bool isIcon(SpriteShape shape);
// The colour a colour word in the name gives; white when it has none.
Color spriteTint(const std::string& spriteName);

}  // namespace tsim::gl
