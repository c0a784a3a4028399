#pragma once
// `train-sim drive`: one level, headless, at a fixed step of 1/60 s as fast as the CPU allows.
// The saved data is a fresh memory store seeded as the inventory screen leaves it before a
// drive (the level's train bought, repaired and washed, the fuel paid), the loading screen's
// resets are applied, and the level scene loads. The autopilot (if asked) drives, a script
// (if given) acts and checks; the run ends when a result popup opens, the time is up, or a
// script step fails.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "autopilot/AutopilotMode.h"
#include "autopilot/ScenarioRunner.h"

namespace tsim {

class Controls;
class Engine;

struct DriveOptions {
    int level = 0;
    bool autopilot = false;
    AutopilotMode mode = AutopilotMode::Drive;
    std::string expect;         // "completed", "failed" or empty
    double maxSeconds = 1800;   // simulated seconds before the run gives up
    int train = 0;              // 0: the train the level's group is driven with
    bool freshPlayer = false;   // first drive ever: the first-drive hints and welcome show
    std::string contentDir = "content";
    // Go on with the saved data as the last run left it (a drive left at a station resumes
    // there) instead of a freshly seeded store.
    bool resume = false;
    // The seed of the human driver's errors (AutopilotMode::Human).
    unsigned seed = 1;
    // The next-stop panel, the stop boards and the zones' ground marks hidden: what the human
    // driver does without them.
    bool hideStopGuidance = false;
    // The bot's hands (kept by the caller); null: it works the widgets directly.
    Controls* controls = nullptr;
    // Called before every frame, after the bot has acted (input that hands queued is applied here).
    std::function<void(Engine&)> beforeEachFrame;
    // Called after every frame (tests watch the scene with it).
    std::function<void(Engine&)> afterEachFrame;
    // Timed actions and checks, played before each frame (its steps may switch the autopilot
    // on and off); the first step that fails ends the drive.
    std::shared_ptr<const Scenario> script;
    // The script, not the result popup, ends the drive: it goes on past a popup until the
    // script's last step is done (or the time is up), and no further.
    bool scriptEndsDrive = false;
    // Presses of the view button once the first boarding is over (1: the cab).
    int view = 0;
    // Where the run's mix goes as a wave file, rendered offline in step with the frames; empty: no recording.
    std::string recordAudio;
};

struct DriveResult {
    std::string outcome = "unfinished";  // "completed", "failed", "unfinished", "error"
    std::string failReason;
    std::string clock;       // the HUD's drive clock, "mm:ss"
    int clockSeconds = 0;
    int accuracy = 0;
    int stationsReached = 0;
    float km = 0;            // km driven, as the counter has them
    int coinsEarned = 0;     // the wallet after the drive minus the wallet once the fuel was paid
    int hornEarned = 0, wiperEarned = 0;
    int horns = 0;   // horn presses
    int turns = 0;   // turn flags set when the drive ended
    bool mistakeMade = false;  // a failure mode did what it was asked
    double simSeconds = 0;
    double wallSeconds = 0;
    int errors = 0;          // errors logged during the run
    std::string firstError;
    std::optional<ScenarioReport> script;  // when a script was played
    std::string recordProblem;  // why the recording could not be written

    std::string toJson(const DriveOptions& options) const;
};

class DriveRunner {
public:
    static DriveResult run(const DriveOptions& options);
    // `train-sim drive`: runs, prints the JSON line on `out` (and the first error on `err`),
    // returns the exit status.
    static int command(const DriveOptions& options, std::ostream& out, std::ostream& err);
    // 0 when the run did what was asked: the script (if any) passed, the expected outcome (by
    // default the mode's), and for a failure mode also the mistake it was to make; 1 otherwise.
    static int exitCode(const DriveOptions& options, const DriveResult& result);
    // The store as the inventory screen leaves it just before it loads a level.
    static void seedStore(int level, int train, bool freshPlayer);
};

}  // namespace tsim
