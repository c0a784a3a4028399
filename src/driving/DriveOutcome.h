#pragma once
// Where a drive stands and how it ends. This is the one writer of GameManager::isGameOver and
// GameManager::isGameCompleted: the controller, the track triggers and the menus tell it what
// happened, and it settles the drive once — the progress, the unlock, the quest statistics and
// the payout — then tells its listeners (the menus show their popups, sounds and ads).
//
// A demo ride (the route screen's demo button) was never paid for: it settles like any other
// drive but books nothing, neither progress nor coins.
#include <functional>
#include <string>

namespace tsim {

class Component;

enum class DrivePhase {
    Running,    // boarding, driving, standing at a stop
    Crashing,   // hit: the drive has stopped and its failure follows
    Completed,  // settled as a completion
    Failed,     // settled as a failure
};

// What the listeners hear when a drive is settled.
struct DriveSettlement {
    bool completed = false;
    std::string reason;  // why it failed (rules/FailReasons.h); empty for a completion
    bool demo = false;   // a demo ride: nothing was booked
};

class DriveOutcome {
public:
    DriveOutcome() = delete;

    using Listener = std::function<void(const DriveSettlement&)>;

    // A drive starts in the loaded level: nothing settled, the route's end not reached. A demo
    // asked for since the last drive makes this drive the demo.
    static void begin();
    // The green light: the drive runs, so the followers and the drive's timers move. Ignored
    // once the drive is ending or settled.
    static void run();
    // The loading screen and the result popup's next button: a new drive is about to begin,
    // and nothing of the last one stops it.
    static void prepareNext();
    // The train passed the route's end trigger; the next stop completes the drive.
    static void reachEnd();
    // The train was hit: everything stops now; its failure comes after the explosion.
    static void crash();
    // The drive ended at the last station. False when it was already settled.
    static bool complete();
    // The drive failed for `reason`. False when it was already settled.
    static bool fail(const std::string& reason);
    // The route screen's demo: the next drive books nothing.
    static void askDemoRide();
    // The station this drive resumes from ("SAVE_LAST_STOP"; 0: the start). A demo ride is not the
    // player's drive: it starts at the beginning and leaves their saved stop as it was.
    static int savedStop();
    // Whether this drive's stops are saved to resume from (not on a demo ride).
    static bool savesStops();

    static constexpr int kStarredLevels = 10;  // levels 0 to 9 count toward "ALL_LVL_STAR"
    static constexpr int kHighestLevelToOpen = 10;

    static DrivePhase phase();
    static bool settled();
    static bool demoRide();
    // The wallet as this drive began, so its result can show what it brought; -1 before a drive.
    static int walletAtBegin();

    // Calls `listener` at every settlement while `owner` lives; a fault in it is reported
    // against `owner` and leaves the other listeners alone.
    static void listen(Component& owner, Listener listener);
    // Every listener forgotten (a fresh process).
    static void forgetListeners();
};

}  // namespace tsim
