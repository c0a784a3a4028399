#pragma once
// `train-sim campaign`: the bot (CampaignPlayer) plays the whole game from a fresh install as a
// player does, through the screens' buttons. One JSON line per level and a summary line with
// the totals of what it claimed; 0 when all twelve levels were completed.
#include <iosfwd>
#include <string>

#include "autopilot/CampaignPlayer.h"

namespace tsim {

struct CampaignOptions {
    std::string contentDir = "content";
    int retries = 2;                  // further tries of a failed level before the bot gives up
    double stuckSeconds = 120;        // simulated seconds without anything new on the screen
    // The device clock's start: late on a Monday, so that the day's reward comes round again
    // during the hour the campaign takes; the free-coin timers run on the same simulated time.
    std::string clock = "2024-01-01 23:30";
};

class Campaign {
public:
    Campaign() = delete;

    static int run(const CampaignOptions& options, std::ostream& out, std::ostream& err);

    static constexpr int kLevels = 12;
};

}  // namespace tsim
