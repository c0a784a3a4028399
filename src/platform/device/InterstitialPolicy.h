#pragma once
// When the house-ad network fills a request for an interstitial. The game asks where its rules
// say (at every drive's end, on pause, from the inventory's coach tabs); like any network, ours
// decides whether it has an ad for that moment, and it decides kindly: nothing for a new
// player's first drives or first minutes, a quiet gap after each ad, nothing over the pause
// menu, and one ad at most for a player who keeps failing. Rewarded videos are the player's
// own choice and are never held back by it.
#include <optional>

namespace tsim {

// What the network remembers of the player, kept across runs.
struct AdAudience {
    double playSeconds = 0;               // time with the game open since the install
    int completedDrives = 0;              // counted up to what the policy asks for
    int failuresInARow = 0;               // drives failed since the last completed one
    int shownInFailureRun = 0;            // interstitials opened since that run of failures began
    std::optional<double> lastShownAt;    // playSeconds when the last interstitial opened
};

enum class FillVerdict { Fill, FewDrivesYet, FirstMinutes, TooSoonAfterLast, GamePaused, FailingInARow };

struct InterstitialPolicy {
    int firstAfterCompletedDrives = 3;  // none before this many drives were completed
    double quietFirstSeconds = 600;     // none in the first minutes of play on a fresh install
    double minSecondsBetween = 180;     // at most one in this much play
    bool noneOnPause = true;            // the pause menu opens, never an ad in its place
    // Failed drives in a row (two or more) see at most this many interstitials between them.
    int mostPerFailureRun = 1;

    FillVerdict decide(const AdAudience& audience, bool gamePaused) const;
    // A network that fills whatever it has loaded, for checking what the game asks and when.
    static InterstitialPolicy fillingEveryRequest() { return {0, 0, 0, false, 1000}; }
};

// "no fill: the player has completed fewer than 3 drives", for the log.
const char* describe(FillVerdict verdict);

}  // namespace tsim
