#pragma once
// What the driver bot is asked to do: drive the level well, or take one of the failure paths on
// purpose (for tests of how a drive ends).
#include <optional>
#include <string>

namespace tsim {

enum class AutopilotMode {
    Drive,          // keep the speed band, stop in every zone, wait at red, take every turn
    PassStation,    // drive well, but run through the first stop zone
    RunRedSignal,   // drive well, but pass the first signal whatever it shows
    MissTurn,       // drive well, but leave the first junction's turn untaken
    Crash,          // drive well, but leave untaken the first turn whose siding holds a standing train
    Human,          // drive as a person would, from what the screen shows only (HumanDriver.h)
};

// "drive", "pass-station", "run-red", "miss-turn", "crash", "human"; none for anything else.
std::optional<AutopilotMode> parseAutopilotMode(const std::string& text);
const char* autopilotModeName(AutopilotMode mode);
// The outcome a mode leads to: "completed" for Drive and Human, "failed" for the others.
const char* expectedOutcome(AutopilotMode mode);

}  // namespace tsim
