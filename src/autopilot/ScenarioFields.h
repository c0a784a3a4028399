#pragma once
// The game-state fields a scenario can read by name, in one table: adding a field is one line
// in ScenarioFields.cpp (and a row in content/scenarios/README.md).
#include <string_view>
#include <vector>

#include "autopilot/ScenarioValue.h"

namespace tsim {

// What a reader may need beyond the game's own state: the run's simulated time and how many
// errors were logged so far.
struct ScenarioContext {
    double seconds = 0;
    int errors = 0;
};

struct ScenarioField {
    const char* name;
    ScenarioType type;  // what `read` returns
    ScenarioValue (*read)(const ScenarioContext&);
    const char* meaning;
};

class ScenarioFields {
public:
    ScenarioFields() = delete;

    static const std::vector<ScenarioField>& all();
    // Null when there is no field of that name (names are case-sensitive, as in the code).
    static const ScenarioField* find(std::string_view name);
};

}  // namespace tsim
