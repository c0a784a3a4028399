#pragma once
// The train shop's arithmetic: the six paid upgrade steps of speed, brake and control, the
// shop's train prices, the free coins and the level entry fee. Pure functions over plain values.
#include <array>

namespace tsim::rules {

inline constexpr int kUpgradeSteps = 6;  // steps per upgrade; the sixth reaches the ceiling

enum class Upgrade { Speed, Brake, Control };
inline constexpr std::array<Upgrade, 3> kUpgrades{Upgrade::Speed, Upgrade::Brake, Upgrade::Control};

// The price of the next step: a base and a rise per step already taken.
struct UpgradePricing {
    float perStep;
    float base;
};
UpgradePricing upgradePricing(Upgrade u);
// Price of the step after `slot` steps (slot 0..5).
float upgradePrice(Upgrade u, float slot);
// The gain the next step shows: the rest of the way to the ceiling over the steps left,
// truncated; 0 once every step is taken.
int upgradeGain(int value, int ceiling, float slot);
// The value after one more step; the sixth step lands on the ceiling exactly.
int upgradedValue(int value, int ceiling, float slot);
// Whether another step can be bought.
inline bool upgradeOpen(float slot) { return slot < static_cast<float>(kUpgradeSteps); }
// A saved slot brought into 0..6 (a value that is not a number counts as 0).
float soundSlot(float slot);

// ---- trains ----
// The shop's price of train 1..4; another index keeps `previous`. Browsing stops at train 3; the
// shop shows train 4 only when it was the train chosen last (the inventory picks it for its
// levels, and sells it too), and then offers it for a price that continues the others'.
int shopTrainPrice(int train, int previous);
inline constexpr int kShopLastTrain = 3;  // browsing goes 1 .. 3

// ---- free coins and entry fee ----
inline constexpr int kFreeCoins = 500;
inline constexpr int kLevelEntryFee = 100;

// ---- level unlock at the shop's start ----
// Levels 0..9 open on the first visit; a level opened later by completing drives stays open.
inline constexpr int kShopOpensUpTo = 9;
int unlockedAfterShopStart(int unlocked);

}  // namespace tsim::rules
