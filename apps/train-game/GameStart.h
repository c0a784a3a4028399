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
// and the game runs without text. The 3D scene's render scale is the flag's, else the saved
// setting (0: chosen from the frame time); a screenshot is full size unless a scale is given,
// so that it is the same picture on every machine.
std::unique_ptr<gl::GlRenderer> startRenderer(const GameOptions& options);
// startRenderer() in two halves, for a start that does other work while the GPU compiles the
// shaders (the browser's): the renderer with its shaders compiling, then the wait for them
// (false, with the reason printed, when one does not build).
std::unique_ptr<gl::GlRenderer> beginRenderer(const GameOptions& options);
bool finishRenderer(gl::GlRenderer& renderer);
// Tells the player of saved data that was set aside, prepares the store for a level started
// directly, and loads the first scene.
void startFirstScene(Engine& engine, const GameStartup& startup, const GameOptions& options);
// All of that but the load: the scene to load, or empty when the screens asked for on their
// own are already up (a start that builds the scene in slices loads it itself).
std::string prepareFirstScene(Engine& engine, const GameStartup& startup, const GameOptions& options);

}  // namespace tsim
