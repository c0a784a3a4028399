#pragma once
// `--scenario FILE`: a scenario's steps played in the window, the way a player's fingers would
// work the screens, so that any screen can be reached and looked at. With a screenshot path the
// picture is taken `frames` frames after the last step; with `benchFrames` the screen the steps
// left is benchmarked for that many frames; else the game goes on as usual.
// Returns the exit status: 0 when every step ran and held, 1 when one failed.
#include <string>

namespace tsim {

class GameLoop;
struct Scenario;

int playScenarioInWindow(GameLoop& loop, const Scenario& scenario, const std::string& screenshot, int frames, int benchFrames = 0);

}  // namespace tsim
