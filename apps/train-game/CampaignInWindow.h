#pragma once
// `--campaign`: the campaign's bot plays the whole game in the window, through the same taps as
// `train-sim campaign`, one JSON line per level on standard output. Returns 0 when all twelve
// levels were completed, 1 when the bot stopped early, the window's status when it was closed.
// With a screenshot path, the picture is taken after that many frames of the campaign instead
// (the window then runs at the fixed step, so the same frame shows the same moment).
#include <string>

namespace tsim {

class GameLoop;

int playCampaignInWindow(GameLoop& loop, const std::string& screenshot = "", int frames = 0);

}  // namespace tsim
