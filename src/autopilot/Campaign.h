#pragma once
// `train-sim campaign`: the bot plays the whole game from a fresh install as a player does,
// through the screens' buttons and the event system (taps at the buttons' places): the next
// level on the map, the route, the inventory (a train when the level's group needs one, the
// wash, the repair, the fuel, a loan when the coins are short), the drive by the autopilot with
// pointer hands, and "next" on the result popup; a failed drive is retried. One JSON line per
// level and a summary line; 0 when all twelve levels were completed.
#include <iosfwd>
#include <memory>
#include <string>

namespace tsim {

struct CampaignOptions {
    std::string contentDir = "content";
    int retries = 2;                  // further tries of a failed level before the bot gives up
    double stuckSeconds = 120;        // simulated seconds without progress in the menus
};

class Engine;

// The bot of the campaign, one decision a frame, for whoever runs the frames (the headless
// command below, or the window).
class CampaignPlayer {
public:
    CampaignPlayer(Engine& engine, const CampaignOptions& options, std::ostream& out);
    ~CampaignPlayer();

    bool beforeFrame(double now);  // taps what the screen asks for; false once the campaign is over
    void driveFrame(double dt);    // the autopilot's hands during a drive
    bool stuckFor(double seconds) const;
    const std::string& why() const;        // why the campaign ended early, if it did
    const std::string& lastTried() const;  // the last button the bot reached for
    int completed() const;                 // levels completed so far

private:
    class Run;
    std::unique_ptr<Run> run_;
};

class Campaign {
public:
    Campaign() = delete;

    static int run(const CampaignOptions& options, std::ostream& out, std::ostream& err);

    static constexpr int kLevels = 12;
};

}  // namespace tsim
