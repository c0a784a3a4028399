#pragma once
// No art files: a sprite's name picks a shape drawn in code. Panels and buttons are rounded
// rectangles, knobs and dots circles, and the words below name pictures. The name is split
// into words (at underscores, spaces, digits and camel-case humps: "LeftArrow_2" is left,
// arrow, 2) and a whole word, case aside, picks the shape; the first row that matches wins:
//   ""                                        flat rectangle (an image with no sprite)
//   circle knob round dot handle ring lamp    circle
//   panel bg background frame plate card      rounded rectangle (so "CoinPanel" is a panel,
//   bar fill track none                       "SpeedBar" a bar and "GearNone" no picture)
//   left / right / up / down                  arrow pointing that way
//   horn                                      horn
//   coins                                     a stack of gold coins
//   coin                                      a gold coin
//   lock locked                               a grey padlock
//   star stars, with empty                    a star's outline (an unearned star)
//   star stars, with glyph                    a one-colour star (the menu buttons' set: every
//                                             "glyph" is one colour, cut where the picture
//                                             in colour has its parts)
//   star stars                                a gold star
//   pause / play                              pause bars / play triangle
//   close cross                               cross
//   wiper wipers                              wiper arm over its sweep
//   light headlight                           a headlamp with its beam
//   train with 1, 2, 3 or 4                   that train's portrait, side on, in its livery:
//                                             1 a steam engine, 2 a diesel, 3 an electric with
//                                             its pantograph, 4 a high-speed power car
//   gear settings                             gear wheel (the settings)
//   sound, with off or mute                   loudspeaker struck through
//   sound                                     loudspeaker with its waves
//   music, with off or mute                   notes struck through
//   music                                     two joined notes
//   info                                      "i" in a disc
//   home                                      house
//   back                                      arrow turning back
//   shop                                      shopping cart
//   fuel                                      red fuel pump
//   repair                                    spanner
//   wash                                      blue water drops with bubbles
//   coach                                     green passenger coach, side on
//   bank, with glyph                         one-colour bank front
//   bank                                      bank building with columns
//   gift, with glyph                          one-colour box, lid and bow
//   gift                                      red box with a gold ribbon
//   quest, with glyph                         one-colour scroll outline with its lines
//   quest                                     scroll with a ticked line
//   rank with 0                               a bare grey shield (no rank yet)
//   rank with 1 … 10                          that rank's insignia on a navy shield: 1-3 one to
//                                             three bronze chevrons, 4-6 one to three silver
//                                             bars, 7-9 one to three gold stars, 10 a gold star
//                                             in a laurel wreath
//   rank                                      gold medal on its ribbon
//   video, with glyph                        one-colour screen outline with its play mark
//   video                                     film screen with a play mark
//   clock                                     clock face at ten past ten
//   check                                     green tick
//   exit                                      door with an arrow leaving it
//   map, with glyph                          one-colour folded map with its pin
//   map                                       folded map with a pin
//   pointer                                   red pointer aimed down (the wheel's)
//   wheel, with glyph                         one-colour rim, four sectors and hub
//   wheel                                     eight sectors in two alternating colours, one
//                                             centred under the top at every eighth of a turn
//   upgrade, with glyph                      one-colour up chevrons
//   upgrade                                   green up chevron
//   speed                                     speedometer dial
//   brake                                     brake disc and calliper
//   control                                   a lever in its notched quadrant
//   anything else                             rounded rectangle
// A picture drawn in colour keeps its colours: the image's colour only darkens it (by its
// brightest channel) and sets how see-through it is, so a white or a gold image shows a gold
// coin and a grey one a dimmed coin. The one-colour pictures take the image's colour.
// A colour word (red, amber, yellow, green) tints the sprite, so a signal lamp sprite shows
// its colour whatever colour the image carries.
#include <string>
#include <vector>

#include "platform/core/Math.h"


namespace tsim::gl {

enum class SpriteShape {
    Flat, Rounded, Circle,
    // The pictures, from the atlas; Control stays the last.
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Horn, Coins, Coin, Lock, StarEmpty, Star, Pause, Play, Cross, Wiper, Light,
    Train1, Train2, Train3, Train4, Gear, SoundOff, Sound, MusicOff, Music, Info, Home, Back, Shop, Fuel, Repair,
    Wash, Coach, Bank, Gift, Quest, Rank0, Rank1, Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8,
    Rank9, Rank10, Rank, Video, Clock, Check, Exit, Map, Wheel, Pointer, Upgrade, Speed, Brake,
    StarGlyph, GiftGlyph, QuestGlyph, WheelGlyph, BankGlyph, VideoGlyph, MapGlyph, UpgradeGlyph,
    Control
};

constexpr int kIconCount = static_cast<int>(SpriteShape::Control) - static_cast<int>(SpriteShape::ArrowLeft) + 1;

SpriteShape spriteShape(const std::string& spriteName);
std::vector<std::string> spriteWords(const std::string& spriteName);
// Whether the shape is a picture from the atlas (not a plain or rounded rectangle or circle).
bool isIcon(SpriteShape shape);
// The colour a colour word in the name gives; white when it has none.
Color spriteTint(const std::string& spriteName);

}  // namespace tsim::gl
