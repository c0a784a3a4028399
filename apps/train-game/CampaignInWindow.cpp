/*
 * Plays the campaign bot inside the window's own frame loop. In each pass the player first says
 * whether to go on, is then checked for a stall, then drives its input, and only after that does
 * the loop step. However it ends, apart from the screenshot exit, one JSON summary goes out, and
 * only a complete campaign returns 0.
 */
#include "CampaignInWindow.h"

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "GameLoop.h"
#include "ScriptedRuns.h"
#include "autopilot/Campaign.h"
#include "autopilot/CampaignClaims.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

namespace tsim {

int playCampaignInWindow(GameLoop& loop, const std::string& screenshot, int frames) {
    CampaignOptions options;
    CampaignPlayer player(Engine::current(), options, std::cout);
    bool stuck = false;
    for (int frame = 0; !loop.over(); ++frame) {
        if (!screenshot.empty() && frame >= frames) return takeScreenshot(loop, screenshot, 1);
        const double now = Time::unscaledTime();
        if (!player.beforeFrame(now)) break;
        if (player.stuckFor(options.stuckSeconds)) {
            stuck = true;
            break;
        }
        const double dt = Time::unscaledDeltaTime();
        // When no time has elapsed, 1/60 s stands in, so the bot never gets a zero step.
        player.driveFrame(dt > 0 ? dt : 1.0 / 60);
        loop.step();
    }
    nlohmann::json summary;
    summary["summary"] = true;
    summary["completed"] = player.completed();
    summary["levels"] = Campaign::kLevels;
    summary["claimed"] = player.claimed().toJson();
    std::cout << summary.dump() << std::endl;
    if (stuck) std::fprintf(stderr, "train-game: the campaign stopped: %s\n", player.stuckReport(options.stuckSeconds).c_str());
    else if (!player.why().empty()) std::fprintf(stderr, "train-game: the campaign stopped: %s\n", player.why().c_str());
    return player.completed() == Campaign::kLevels ? 0 : 1;
}

}  // namespace tsim
