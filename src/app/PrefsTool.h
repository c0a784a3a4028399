#pragma once
// `train-sim prefs`: read or change the saved data from the command line.
#include <string>

namespace tsim {

// dump | get KEY | set KEY int|float|string VALUE. Returns the process exit status.
int runPrefsTool(const std::string& action, const std::string& key, const std::string& type, const std::string& value);

}  // namespace tsim
