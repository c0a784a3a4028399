#pragma once
// The window's two throw-away runs, at the fixed step: a screenshot after some frames, and a
// benchmark that prints frame-time percentiles over the bot's drive. Each returns the exit status.
#include <string>

namespace tsim {

class GameLoop;

int takeScreenshot(GameLoop& loop, const std::string& path, int frames);
int runBench(GameLoop& loop, int frames);

}  // namespace tsim
