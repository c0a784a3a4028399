#pragma once
// `train-sim scenario FILE`: drives the level the file names, plays its steps, and prints a
// line per check that held. Exit status: 0 when every step ran and every check held, 1 when
// one failed (its line and why on `err`), 2 when the file cannot be read or parsed.
#include <iosfwd>
#include <string>

namespace tsim {

class ScenarioCommand {
public:
    ScenarioCommand() = delete;

    static int run(const std::string& file, const std::string& contentDir, std::ostream& out, std::ostream& err);
};

}  // namespace tsim
