#pragma once
// `train-sim prefs` and `train-sim check`: read, change or check the saved data from the command line.
#include <iosfwd>
#include <string>

namespace tsim {

// dump | get KEY | set KEY int|float|string VALUE. Returns the process exit status.
// A new wallet set here is booked in the purchase ledger as an adjustment, so the books still balance.
int runPrefsTool(const std::string& action, const std::string& key, const std::string& type, const std::string& value);

// `train-sim check`: reads the store file at `path` without writing anything, prints each broken
// rule on a line of its own and, last, one JSON line of the figures. 0 when nothing is broken,
// 1 when something is, 2 when the file cannot be read (with the reason on `err`).
int runStoreCheck(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace tsim
