/*
 * Computes shop prices and upgrade steps from values the caller passes in and stores back.
 */
#include "rules/Shop.h"

#include <algorithm>
#include <cmath>

#include "rules/Inventory.h"

namespace tsim::rules {

UpgradePricing upgradePricing(Upgrade u) {
    switch (u) {
        case Upgrade::Speed: return {215.0f, 250.0f};
        case Upgrade::Brake: return {287.0f, 230.0f};
        case Upgrade::Control: return {250.0f, 220.0f};
    }
    return {0.0f, 0.0f};
}

// The third speed step, at slot 2, costs 215 × 2 + 250 = 680.
float upgradePrice(Upgrade u, float slot) {
    const UpgradePricing p = upgradePricing(u);
    return p.perStep * slot + p.base;
}

int upgradeGain(int value, int ceiling, float slot) {
    const float left = static_cast<float>(kUpgradeSteps) - slot;
    if (left <= 0.0f) return 0;
    return static_cast<int>(static_cast<float>(ceiling - value) / left);
}

int upgradedValue(int value, int ceiling, float slot) {
    const int stepsLeft = static_cast<int>(static_cast<float>(kUpgradeSteps) - slot);
    if (stepsLeft == 0) return value;
    // Dividing what is left by the steps left makes up for truncation: from 100 to a ceiling of
    // 110 the steps give 101, 102, 104, 106, 108 and 110.
    return value + (ceiling - value) / stepsLeft;
}

float soundSlot(float slot) {
    // Tested first because clamp would hand a NaN back unchanged.
    if (std::isnan(slot)) return 0.0f;
    return std::clamp(slot, 0.0f, static_cast<float>(kUpgradeSteps));
}

int shopTrainPrice(int train, int previous) {
    constexpr int prices[kTrainCount] = {0, 1500, 2200, 3000};
    if (train < 1 || train > kTrainCount) return previous;
    return prices[train - 1];
}

// A count of 3 rises to 9, while 10 stays.
int unlockedAfterShopStart(int unlocked) { return std::clamp(std::max(unlocked, kShopOpensUpTo), 0, kLevelCount - 1); }

}  // namespace tsim::rules
