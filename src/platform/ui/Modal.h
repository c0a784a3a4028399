#pragma once
// Whether a modal dialog is open. The game's dialogs lay a see-through image that takes touches
// over their whole canvas (the dim behind the dialog): whatever lies under it is out of reach
// until the dialog closes, and a canvas drawn apart (the ad banner's) should look so too.
namespace tsim {

class Canvas;
class Engine;

namespace ui {

// A dialog's dim is open on any canvas but `except`: an active, see-through image that takes
// touches and covers its canvas whole. An opaque full-screen background is a screen, not a dialog.
bool modalShown(const Engine& engine, const Canvas* except = nullptr);

// Whether a canvas drawn above `canvas` lays a full-screen image that takes touches over it (a
// dialog's dim, a screen of its own, a full-screen ad): what `canvas` shows is out of sight.
bool coveredFromAbove(const Engine& engine, const Canvas& canvas);

}  // namespace ui
}  // namespace tsim
