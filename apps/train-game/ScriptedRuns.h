#pragma once
// The window's throw-away runs, at the fixed step: a screenshot after some frames, a benchmark
// that prints frame-time percentiles over the bot's drive (or over a scenario's screen), and the
// same benchmark of the floor every frame is measured against. Each returns the exit status.
#include <string>

namespace tsim {

class GameLoop;
namespace input { class GlfwWindow; }

int takeScreenshot(GameLoop& loop, const std::string& path, int frames);
// Plays the level drawn in the window until its result popup opens (or half an hour of the
// drive has gone), prints the outcome as a JSON line, and returns 0 when it is `expected`.
int playUntilResult(GameLoop& loop, const std::string& expected);
// Every frame is drawn, whether or not it changed: this times what a drawn frame costs.
int runBench(GameLoop& loop, int frames);
// `floor`: "clear" (the screen cleared and swapped) or "quad" (cleared, one full-screen
// textured quad, swapped), timed as runBench times the game's frames.
int runFloorBench(input::GlfwWindow& window, const std::string& floor, int frames);

}  // namespace tsim
