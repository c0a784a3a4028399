#include "state/SavedValueLimits.h"

#include <algorithm>

#include "platform/device/HouseAdNetwork.h"
#include "platform/store/PrefStore.h"
#include "rules/Inventory.h"
#include "rules/Rewards.h"
#include "rules/TrainFigures.h"
#include "state/PrefKeys.h"

namespace tsim {
namespace {

// Wide enough for any play, far from the integer limits, so that adding a payout never overflows.
constexpr int kCoins = 1'000'000'000;
constexpr int kCount = 1'000'000'000;

// What the game itself can put in the keys that pay out, so that no saved value pays more than
// play could have earned. A drive's figures are those of the longest route with every coach.
const rules::TripFigures& longestTrip() {
    static const rules::TripFigures trip =
        rules::tripFigures(rules::kMaxCoaches, static_cast<float>(SavedValueLimits::kLongestRouteKm), SavedValueLimits::kMostBonusPoints);
    return trip;
}
// The wheel's best sector: one prize is owed at a time (the next turn pays the last first).
int largestWheelPrize() {
    int best = 0;
    for (const float angle : rules::kWheelSectorAngles) best = std::max(best, rules::wheelPrize(-angle));
    return best;
}
int largestDailyReward() {
    int best = 0;
    for (int day = 1; day <= rules::kDailyCycleDays; ++day)
        best = std::max({best, rules::dailyCalendarReward(day).value_or(0), rules::dailyDialogReward(day).value_or(0)});
    return best;
}
// The first run's spins, every rank's, and the free-spin videos of many days held unspent.
int mostSpins() {
    int spins = rules::kFirstRunSpins + SavedValueLimits::kVideoSpinsHeld;
    for (const rules::Rank& rank : rules::ranks()) spins += rank.spins;
    return spins;
}
constexpr int kFlag = 100;  // done-flags are written as 100 and tested for non-zero
constexpr int kLastLevel = 11;
constexpr int kTrainFigure = 10'000;  // speed, brake, control and their ceilings
constexpr int kQuests = 68;
constexpr int kStops = 16;            // more than any level has

// The indices a key pattern runs over, both ends included.
struct Indices {
    int first, last;
};
constexpr Indices TRAINS{1, 4};
constexpr Indices LEVELS{0, kLastLevel};
constexpr Indices QUESTS{0, kQuests - 1};
constexpr Indices LEDGER_RING{0, keys::kLedgerRing - 1};

}  // namespace

// The limits of every key declared in state/SavedKeys.def, in the order declared, then the engine's.
std::vector<PrefLimit> SavedValueLimits::all() {
    using L = PrefLimit;
    std::vector<PrefLimit> limits;
#define SAVED_INT(name, absent, lo, hi) limits.push_back(L::integer(#name, lo, hi));
#define SAVED_REAL(name, absent, lo, hi) limits.push_back(L::real(#name, lo, hi));
#define SAVED_TEXT(name, longest) limits.push_back(L::text(#name, longest));
#define LEDGER_INT(name, lo, hi) limits.push_back(L::integer(#name, lo, hi));
#define SAVED_INTS(function, prefix, suffix, over, lo, hi) \
    for (int n = over.first; n <= over.last; ++n) limits.push_back(L::integer(std::string(keys::function(n)), lo, hi));
#define SAVED_INTS_OR(function, prefix, suffix, over, lo, hi, damaged)                                         \
    for (int n = over.first; n <= over.last; ++n)                                                              \
        limits.push_back(L::integer(std::string(keys::function(n)), lo, hi).orElse(static_cast<int32_t>(damaged)));
#define SAVED_REALS(function, prefix, suffix, over, lo, hi) \
    for (int n = over.first; n <= over.last; ++n) limits.push_back(L::real(std::string(keys::function(n)), lo, hi));
#define SAVED_TEXTS(function, prefix, suffix, over, longest) \
    for (int n = over.first; n <= over.last; ++n) limits.push_back(L::text(std::string(keys::function(n)), longest));
#include "state/SavedKeys.def"
#undef SAVED_INT
#undef SAVED_REAL
#undef SAVED_TEXT
#undef LEDGER_INT
#undef SAVED_INTS
#undef SAVED_INTS_OR
#undef SAVED_REALS
#undef SAVED_TEXTS
    // The engine's own keys, declared beside the code that keeps them.
    for (PrefLimit& l : HouseAdNetwork::savedLimits()) limits.push_back(std::move(l));
    return limits;
}

void SavedValueLimits::install() { PrefStore::setLimits(all()); }

}  // namespace tsim
