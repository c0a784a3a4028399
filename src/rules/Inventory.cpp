/*
 * Computes prices, trip figures, loan limits and the readiness message from its arguments and
 * constants alone, with no state kept between calls. Integer results drop fractions, and train or
 * level numbers outside the tables are clamped or answered with a fallback.
 */
#include "rules/Inventory.h"

#include <algorithm>
#include <climits>

namespace tsim::rules {

const TrainCeilings& upgradeCeilings(int n) {
    static constexpr TrainCeilings kCeilings[kTrainCount] = {{130, 11, 12}, {170, 14, 14}, {210, 16, 16}, {250, 21, 18}};
    // Clamping comes before the subtraction, so train 0 reads entry 0 and train 9 reads entry 3.
    return kCeilings[std::clamp(n, kFirstTrain, kLastTrain) - 1];
}

int nearestLevel(int level) { return std::clamp(level, 0, kLevelCount - 1); }

int inventoryTrainPrice(int train, int previous) {
    constexpr int prices[kTrainCount] = {0, 40000, 55000, 75000};
    if (train < 1 || train > kTrainCount) return previous;
    return prices[train - 1];
}

TripFigures tripFigures(int coaches, float routeKm, int hornWiperPoints) {
    TripFigures f;
    // For 3 coaches, 10.5 km and 2 points: fuel 472.5, price paid 472, revenue 708, 180
    // passengers, ticket rate 3 and profit 1108.
    f.fuelValue = static_cast<float>(coaches) * kFuelPerCoachKm * routeKm;
    f.fuelPrice = static_cast<int>(f.fuelValue);
    f.coaches = coaches;
    f.passengers = coaches * kPassengersPerCoach;
    f.revenue = static_cast<int>(f.fuelValue + f.fuelValue * 0.5f);
    f.ticketRate = f.passengers != 0 ? f.revenue / f.passengers : 0;
    f.earnProfit = f.revenue + hornWiperPoints * kCoinsPerBonusPoint;
    return f;
}

int shortfall(long long price, long long wallet) {
    const long long gap = price - wallet;
    // The gap is capped at INT_MAX before the cast, as a long long difference may not fit an int.
    return gap > 0 ? static_cast<int>(std::min<long long>(gap, INT_MAX)) : 0;
}

bool loanWithinLimit(long long debt, long long amount) { return debt + amount <= kBankLimit; }

std::string missingItemsMessage(const Readiness& r) {
    if (!r.levelOpen) return "please complete the previous route.";
    std::string parts;
    const auto add = [&parts](bool missing, const char* what) {
        if (!missing) return;
        if (!parts.empty()) parts += "/";
        parts += what;
    };
    add(!r.fuelAffordable, "Fuel");
    add(!r.trainOwned, "Engine");
    add(!r.repaired, "Repair");
    add(!r.washed, "Wash");
    return "please buy " + parts + " before proceed";
}

}  // namespace tsim::rules
