#pragma once
// The pre-trip inventory's arithmetic: the first-run figures of the trains and the wallet, the
// fuel priced per coach and kilometre, the drive's business figures, the prices of what the
// inventory sells, the bank's limit and the missing-items message. Pure functions: the screen,
// the bot and the tests call the same ones.
#include <string>

#include "rules/RouteTable.h"
#include "rules/TrainFigures.h"

namespace tsim::rules {

inline constexpr int kTrainCount = kLastTrain;
inline constexpr int kLevelsPerTrain = 3;

// The upgrade ceilings of a train: what the sixth step of the shop reaches. Each lies a whole
// number of steps above the first-run figure (speed +5, brake +1, control +1 per step), so every
// step shows the same gain.
struct TrainCeilings {
    int speed, brake, control;
};
const TrainCeilings& upgradeCeilings(int n);  // train 1..4; another number reads as the nearest

inline constexpr int kFirstRunWallet = 25000;
inline constexpr int kFirstRunSpins = 3;
inline constexpr int kDoneFlag = 100;  // how the game writes a done-flag

inline bool isLevelNumber(int level) { return level >= 0 && level < kLevelCount; }
// The nearest level 0..11 to a saved level index.
int nearestLevel(int level);
// The first level of a train's group of three.
inline int firstLevelOf(int train) { return (train - 1) * kLevelsPerTrain; }

// ---- prices ----
inline constexpr int kRepairPrice = 1500;
inline constexpr int kWashPrice = 1000;
inline constexpr int kCoachPrice = 7000;
// The inventory's train prices by train 1..4; another index keeps `previous`.
int inventoryTrainPrice(int train, int previous);
// A purchase is allowed when the wallet holds at least the price.
inline bool affordable(long long wallet, long long price) { return wallet >= price; }

// ---- the drive's figures ----
inline constexpr float kFuelPerCoachKm = 15.0f;
inline constexpr int kPassengersPerCoach = 60;
inline constexpr int kCoinsPerBonusPoint = 200;  // each horn or wiper point of the route
struct TripFigures {
    float fuelValue = 0;  // shown rounded
    int fuelPrice = 0;    // what is paid: fuelValue truncated
    int coaches = 0;
    int passengers = 0;
    int revenue = 0;
    int ticketRate = 0;   // revenue per passenger, truncated; 0 without passengers
    int earnProfit = 0;   // revenue and the route's horn and wiper points
};
// The menus give the route in whole km; a drive started directly gives its exact length.
TripFigures tripFigures(int coaches, float routeKm, int hornWiperPoints);

// ---- the bank ----
inline constexpr int kBankLimit = 100000;  // most the player may owe
// What the player lacks to pay `price`: 0 when the wallet covers it.
int shortfall(long long price, long long wallet);
// A loan of `amount` on top of `debt` stays within the limit.
bool loanWithinLimit(long long debt, long long amount);

// ---- readiness ----
struct Readiness {
    bool fuelAffordable, trainOwned, repaired, washed, levelOpen;
    bool ready() const { return fuelAffordable && trainOwned && repaired && washed && levelOpen; }
};
// "please buy Fuel/Engine/Wash before proceed", or the locked-level notice.
std::string missingItemsMessage(const Readiness& r);

}  // namespace tsim::rules
