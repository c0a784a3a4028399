#pragma once
// A parsed scenario: the drive it sets up (its header line) and its timed steps, each with the
// line it came from so that a failure can name it. ScenarioParser makes one from a file;
// ScenarioRunner plays it during a drive. content/scenarios/README.md describes the format.
#include <optional>
#include <string>
#include <vector>

#include "autopilot/AutopilotMode.h"
#include "autopilot/ScenarioCondition.h"

namespace tsim {

// A line that cannot be parsed or a step that failed: where, what it says, and why.
struct ScenarioError {
    std::string file;
    int line = 0;
    std::string text;  // the line as written, without its comment
    std::string why;

    // "file:line: text: why"; "file: why" for the file as a whole (line 0). A long line is shown
    // by its start: a message names the place, it does not repeat a 200 KB expression.
    std::string str() const {
        constexpr size_t kShown = 120;
        const std::string shown =
            text.size() > kShown ? text.substr(0, kShown) + "... (" + std::to_string(text.size()) + " characters)" : text;
        return line > 0 ? file + ":" + std::to_string(line) + ": " + shown + ": " + why : file + ": " + why;
    }
};

struct ScenarioStep {
    enum class Kind {
        Press, PressRefused, Tap, Hold, Release, Back, Slider, Wait, WaitUntil, Expect, AutopilotOn, AutopilotOff, Set,
        Clock, Relaunch, Seed
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;                          // the line as written, without its comment
    std::string name;                          // the button, slider or object; the saved key of `set`
    double number = 0;                         // the slider's value, or seconds to wait
    std::optional<ScenarioCondition> condition;  // wait until / expect
    std::optional<ScenarioValue> value;          // what `set` writes, of the key's type
};

struct Scenario {
    std::string file;   // as given, for messages
    // A fresh install that starts in the home scene and goes where the presses lead, instead
    // of one level on a store seeded for its drive.
    bool atHome = false;
    int level = 0;
    int train = 0;      // 0: the level's own train
    bool freshPlayer = false;
    std::optional<AutopilotMode> autopilot;  // the bot drives from the start, in this mode
    std::vector<ScenarioStep> steps;
};

}  // namespace tsim
