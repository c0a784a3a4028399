#pragma once
// What a drive pays when it ends: the fuel comes back, a completed drive adds an accuracy bonus
// of half the fuel scaled by the accuracy, and the horn and wiper bonuses are kept either way.
// The accuracy bonus repays an outstanding loan first; the wallet never loses more than the bonus.
namespace tsim::rules {

struct Payout {
    int accuracyBonus = 0;  // half the fuel × accuracy / 100, cut to whole coins
    int accuracyEarn = 0;   // GameManager::Lvl_Acc_Earn: the fuel back plus the bonus
    int totalEarning = 0;   // GameManager::Lvl_Total_Earning: added to the wallet
    int loanRepaid = 0;     // taken back out of the wallet
    int loanLeft = 0;       // the loan afterwards
};

// fuel: the price paid for this drive; loan: the outstanding loan before the payout.
Payout completionPayout(int fuel, int accuracy, int hornEarn, int wiperEarn, int loan);
// A failed drive refunds the fuel and keeps the bonuses; the loan stays as it is.
Payout failurePayout(int fuel, int hornEarn, int wiperEarn, int loan);

}  // namespace tsim::rules
