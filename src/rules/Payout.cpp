/*
 * Works out the coins and loan figures at the end of a drive. totalEarning is the gross amount, so
 * loanRepaid has to come off the wallet separately. Sums are made in long long and clamped to int,
 * so extreme values cannot wrap.
 */
#include "rules/Payout.h"

#include "rules/Coins.h"

namespace tsim::rules {

Payout completionPayout(int fuel, int accuracy, int hornEarn, int wiperEarn, int loan) {
    Payout p;
    // In 32-bit floats and in this order, so every platform pays the same coin.
    p.accuracyBonus = truncateToInt(static_cast<float>(fuel) * 0.5f * (static_cast<float>(accuracy) / 100.0f));
    p.accuracyEarn = clampToInt(static_cast<long long>(fuel) + p.accuracyBonus);
    p.totalEarning = clampToInt(static_cast<long long>(p.accuracyEarn) + hornEarn + wiperEarn);
    // With fuel 200 and accuracy 50 the bonus is 50: a loan of 30 is cleared, one of 120 drops to
    // 70.
    if (loan < p.accuracyBonus) {
        p.loanRepaid = loan;
        p.loanLeft = 0;
    } else {
        p.loanRepaid = p.accuracyBonus;
        p.loanLeft = clampToInt(static_cast<long long>(loan) - p.accuracyBonus);
    }
    return p;
}

Payout failurePayout(int fuel, int hornEarn, int wiperEarn, int loan) {
    Payout p;
    p.accuracyEarn = fuel;
    p.totalEarning = clampToInt(static_cast<long long>(fuel) + hornEarn + wiperEarn);
    p.loanLeft = loan;
    return p;
}

}  // namespace tsim::rules
