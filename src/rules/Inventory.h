#pragma once
// The pre-trip inventory's arithmetic: the first-run figures of the trains and the wallet, the
// fuel priced per coach and kilometre, the drive's business figures, the prices of what the
// inventory sells, the bank's limit and the missing-items message. Pure functions: the screen,
// the bot and the tests call the same ones.
#include <array>
#include <string>

namespace tsim::rules {

inline constexpr int kTrainCount = 4;   // trains 1 to 4
inline constexpr int kLevelCount = 12;  // levels 0 to 11
inline constexpr int kLevelsPerTrain = 3;

// What the first start of the inventory writes for one train. The ceilings are the values the
// sixth upgrade step reaches; each spreads over six equal steps (speed +5, brake +1, control +1).
struct TrainFigures {
    int speed, brake, control, coaches, coachMax;
    int speedMax, brakeMax, controlMax;
};
inline constexpr std::array<TrainFigures, kTrainCount> kFirstRunTrains{{
    {100, 5, 6, 2, 8, 130, 11, 12},
    {140, 8, 8, 4, 8, 170, 14, 14},
    {180, 10, 10, 5, 8, 210, 16, 16},
    {220, 15, 12, 6, 8, 250, 21, 18},
}};
inline constexpr int kFirstRunWallet = 25000;
inline constexpr int kFirstRunSpins = 3;
inline constexpr int kDoneFlag = 100;  // how the game writes a done-flag

// The train that runs a level (1 to 4), or 0 for a level outside 0..11.
int trainOfLevel(int level);
// The nearest train number 1..4 to n.
int nearestTrain(int n);
// The nearest level 0..11 to a saved level index.
int nearestLevel(int level);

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
TripFigures tripFigures(int coaches, int routeKm, int hornWiperPoints);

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
