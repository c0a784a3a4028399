#pragma once
// The bot of `train-sim campaign` and `train-game --campaign`: it plays the whole game from a
// fresh install as a player does, one decision a frame, through the screens' buttons and the
// event system (taps at the buttons' places): the next level on the map, the route, the
// inventory (a train when the level's group needs one, the wash, the repair, the fuel, a video
// and then a loan when the coins are short), the drive by the autopilot with pointer hands, and
// "next" on the result popup; a failed drive is retried. With every level done it plays on,
// replaying a level of the first train whose quests are open and buying coaches for the quests
// that ask for them, until the last paid rank is taken. Between drives it takes what the game
// gives: the day's reward, the quests and ranks that are ready, the wheel's spins (waiting for
// each prize), the free coins and the free spin whose timers have run out, each rewarded video
// watched through its countdown. Once in every drive it pauses and resumes, as a player does.
// One JSON line per level, with what was taken and the interstitials met since the line before.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tsim {

struct CampaignClaims;
struct CampaignOptions;
class Engine;

// An interstitial the bot met: when, after how many drives, and where ("after a failed drive",
// "on pause", "in the menus").
struct InterstitialMet {
    double at = 0;
    int drive = 0;
    std::string where;
};

class CampaignPlayer {
public:
    CampaignPlayer(Engine& engine, const CampaignOptions& options, std::ostream& out);
    ~CampaignPlayer();

    bool beforeFrame(double now);  // taps what the screen asks for; false once the campaign is over
    void driveFrame(double dt);    // the autopilot's hands during a drive
    // True when the screen, the coins and the levels have shown nothing new for that long.
    bool stuckFor(double seconds) const;
    // What a stuck campaign was looking at: the scene, the screens open and the last button tried.
    std::string stuckReport(double seconds) const;
    const std::string& why() const;        // why the campaign ended early, if it did
    const std::string& lastTried() const;  // the last button the bot reached for
    int completed() const;                 // levels completed so far
    CampaignClaims claimed() const;         // everything taken so far, reported or not
    // Whether a paid rank is still to come: once every level is done, the bot drives on (the
    // levels again, coaches bought) until there is none.
    static bool ranksLeft();
    const std::vector<InterstitialMet>& interstitials() const;  // every one met so far
    int pauses() const;                     // times the pause menu was opened

private:
    class Run;
    std::unique_ptr<Run> run_;
};

}  // namespace tsim
