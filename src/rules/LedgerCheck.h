#pragma once
// The check of a saved store (`train-sim check`): every rule its values must keep together, read
// from the entries as saved, before the game has replaced anything. A store the game wrote through
// play breaks none of them; a broken one came from damage, a hand edit or a torn purchase.
#include <string>
#include <vector>

#include "platform/store/PrefValue.h"
#include "rules/Ledger.h"

namespace tsim {

struct CheckProblem {
    std::string key;
    std::string value;  // as describeValue writes it: "the integer -5"
    std::string rule;   // what it breaks, in a few words
    std::string line() const { return "\"" + key + "\" holds " + value + ": " + rule; }
};

struct CheckReport {
    std::vector<CheckProblem> problems;
    long long wallet = 0;
    LedgerBooks books;
    // The last line of the command: one JSON object with the figures.
    std::string summaryJson() const;
};

CheckReport checkSavedData(const std::vector<PrefEntry>& entries);

}  // namespace tsim
