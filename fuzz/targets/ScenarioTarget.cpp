// A scenario file, parsed: either every step is understood or each bad line is named.
#include "FuzzTargets.h"

#include "autopilot/ScenarioParser.h"

namespace tsim::fuzz {

std::string scenarioFile(std::string_view bytes) {
    std::vector<ScenarioError> errors;
    const auto scenario = ScenarioParser::parse(bytes, "fuzz.scenario", errors);
    if (!scenario && errors.empty()) return "a scenario was refused without a reason";
    if (scenario && !errors.empty()) return "a scenario with errors was accepted: " + errors.front().str();
    for (const ScenarioError& e : errors)
        if (e.why.empty() || e.file != "fuzz.scenario") return "an error without its file or reason: " + e.str();
    if (scenario && (scenario->level < 0 || scenario->level > 11)) return "a scenario of level " + std::to_string(scenario->level);
    return "";
}

}  // namespace tsim::fuzz
