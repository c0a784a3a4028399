#include "autopilot/AutopilotMode.h"

namespace tsim {

std::optional<AutopilotMode> parseAutopilotMode(const std::string& text) {
    if (text == "drive" || text.empty()) return AutopilotMode::Drive;
    if (text == "pass-station") return AutopilotMode::PassStation;
    if (text == "run-red") return AutopilotMode::RunRedSignal;
    if (text == "miss-turn") return AutopilotMode::MissTurn;
    if (text == "crash") return AutopilotMode::Crash;
    if (text == "human") return AutopilotMode::Human;
    return std::nullopt;
}

const char* autopilotModeName(AutopilotMode mode) {
    switch (mode) {
        case AutopilotMode::Drive: return "drive";
        case AutopilotMode::PassStation: return "pass-station";
        case AutopilotMode::RunRedSignal: return "run-red";
        case AutopilotMode::MissTurn: return "miss-turn";
        case AutopilotMode::Crash: return "crash";
        case AutopilotMode::Human: return "human";
    }
    return "drive";
}

const char* expectedOutcome(AutopilotMode mode) { return mode == AutopilotMode::Drive || mode == AutopilotMode::Human ? "completed" : "failed"; }

}  // namespace tsim
