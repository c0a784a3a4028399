#pragma once
// `--campaign`: the campaign's bot plays the whole game in the window, through the same taps as
// `train-sim campaign`, one JSON line per level on standard output. Returns 0 when all twelve
// levels were completed, 1 when the bot stopped early, the window's status when it was closed.
namespace tsim {

class GameLoop;

int playCampaignInWindow(GameLoop& loop);

}  // namespace tsim
