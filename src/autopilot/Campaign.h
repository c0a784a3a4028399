#pragma once
// `train-sim campaign`: the bot (CampaignPlayer) plays the whole game from a fresh install as a
// player does, through the screens' buttons. One JSON line per level and a summary line with
// the totals of what it claimed; 0 when all twelve levels were completed.
//
// On a data folder the campaign resumes whatever the saved data holds (the level reached, the
// wallet, the loan, a drive left half-way, which the inventory refunds), so a run killed at any
// moment and started again on the same folder goes on to the end.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "autopilot/CampaignPlayer.h"

namespace tsim {

// Where a run kills itself with SIGKILL, for the kill test: the n-th frame of this process spent
// in a drive or in the menus, or the middle of its n-th purchase. Killing from inside at a
// counted moment repeats exactly under a seed; the process dies as abruptly as from outside.
struct KillPoint {
    enum class Where { Drive, Menus, Purchase };
    Where where = Where::Drive;
    long n = 1;

    // "drive:N", "menus:N" or "purchase:N" with N >= 1; nothing for any other text.
    static std::optional<KillPoint> parse(const std::string& text);
};

struct CampaignOptions {
    std::string contentDir = "content";
    std::string dataDir;              // the saved data's folder; empty: a throw-away store in memory
    std::optional<std::uint64_t> seed;  // the random numbers' seed; none: from the clock
    int retries = 2;                  // further tries of a failed level before the bot gives up
    bool human = false;               // the drives by the human driver, from the screen only
    double stuckSeconds = 120;        // simulated seconds without anything new on the screen
    std::optional<KillPoint> killAt;  // the kill test's moment to die, or none
    // The device clock's start: late on a Monday, so that the day's reward comes round again
    // during the hour the campaign takes; the free-coin timers run on the same simulated time.
    std::string clock = "2024-01-01 23:30";
};

class Campaign {
public:
    Campaign() = delete;

    static int run(const CampaignOptions& options, std::ostream& out, std::ostream& err);

    // How many levels the open store holds as completed, in the campaign's order: the levels
    // before the one selected next (the result's "next" selects it), and all of them once the
    // last level was completed.
    static int levelsDoneInSave();

    static constexpr int kLevels = 12;
};

}  // namespace tsim
