#pragma once
// Reads the scenario format (content/scenarios/README.md): a header line naming the level,
// then one step per line; `#` starts a comment. Every bad line is reported (file, line number,
// the line's text and what is wrong) and then nothing is returned, so nothing half-parsed runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autopilot/Scenario.h"

namespace tsim {

class ScenarioParser {
public:
    ScenarioParser() = delete;

    // How long `wait until` waits when the line gives no `within`.
    static constexpr double kDefaultWithinSeconds = 60;

    // `file` names the source in messages. On errors: none, and `errors` lists each bad line.
    static std::optional<Scenario> parse(std::string_view source, const std::string& file,
                                         std::vector<ScenarioError>& errors);
    // Reads the file first; one that cannot be read is a single error of the file (line 0).
    static std::optional<Scenario> parseFile(const std::string& path, std::vector<ScenarioError>& errors);
};

}  // namespace tsim
