#pragma once
// The steps every windowed target of the game takes before its first frame, shared by the
// desktop and the browser so that both start the same game.
#include <memory>
#include <string>

#include "GameOptions.h"

namespace tsim {

class Engine;
class GameStartup;
namespace gl { class GlRenderer; }
namespace input { class GlfwWindow; }

// Null, with the reason printed, when no window with a GL ES 3 (WebGL 2) context can be made.
std::unique_ptr<input::GlfwWindow> openGameWindow(const GameOptions& options);
// Null, with the reason printed, when the renderer cannot start. A missing font is printed
// and the game runs without text.
std::unique_ptr<gl::GlRenderer> startRenderer(const std::string& contentDir);
// Sound for a player's run; scripted runs and --mute play none.
void startSound(Engine& engine, const GameOptions& options);
// Tells the player of saved data that was set aside, prepares the store for a level started
// directly, and loads the first scene.
void startFirstScene(Engine& engine, const GameStartup& startup, const GameOptions& options);

}  // namespace tsim
