/*
 * Checks the coins paid at the end of a drive, completed or failed, by comparing a Payout field by
 * field with worked figures. The bonus is half the fuel cost scaled by accuracy, horn and wiper
 * earnings join the total, and sums stop at INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/Payout.h"

namespace tsim::rules {
namespace {

struct PayoutCase {
    const char* what;
    int fuel, accuracy, horn, wiper, loan;
    int bonus, accEarn, total, repaid, loanLeft;
};

TEST(PayoutTest, ACompletedDrivePaysTheFuelBackWithTheAccuracyBonusAndRepaysTheLoanFromTheBonusOnly) {
    // In the third row 333 * 33 / 200 = 54.9 is cut to 54. The repayment is the smaller of loan
    // and bonus, and the total is not reduced by it. In the last row half of INT_MAX comes out
    // rounded up, as it does in float arithmetic.
    const PayoutCase cases[] = {
        {"no loan", 1000, 100, 400, 200, 0, 500, 1500, 2100, 0, 0},
        {"half accuracy", 1000, 50, 0, 0, 0, 250, 1250, 1250, 0, 0},
        {"the bonus is cut to whole coins", 333, 33, 0, 0, 0, 54, 387, 387, 0, 0},
        {"a loan smaller than the bonus is repaid in full", 1000, 100, 0, 0, 120, 500, 1500, 1500, 120, 0},
        {"a loan equal to the bonus takes the whole bonus", 1000, 100, 0, 0, 500, 500, 1500, 1500, 500, 0},
        {"a larger loan takes only the bonus", 1000, 100, 0, 0, 2000, 500, 1500, 1500, 500, 1500},
        {"no accuracy: no bonus, the loan stays", 1000, 0, 200, 0, 300, 0, 1000, 1200, 0, 300},
        {"sums stay inside the integer", INT_MAX, 100, INT_MAX, 0, 0, INT_MAX / 2 + 1, INT_MAX, INT_MAX, 0, 0},
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Payout p = completionPayout(c.fuel, c.accuracy, c.horn, c.wiper, c.loan);
        EXPECT_EQ(p.accuracyBonus, c.bonus);
        EXPECT_EQ(p.accuracyEarn, c.accEarn);
        EXPECT_EQ(p.totalEarning, c.total);
        EXPECT_EQ(p.loanRepaid, c.repaid);
        EXPECT_EQ(p.loanLeft, c.loanLeft);
    }
}

TEST(PayoutTest, AFailedDriveRefundsTheFuelKeepsTheBonusesAndLeavesTheLoan) {
    const Payout p = failurePayout(900, 400, 200, 700);
    EXPECT_EQ(p.accuracyBonus, 0);
    EXPECT_EQ(p.accuracyEarn, 900);
    EXPECT_EQ(p.totalEarning, 1500);
    EXPECT_EQ(p.loanRepaid, 0);
    EXPECT_EQ(p.loanLeft, 700);
    EXPECT_EQ(failurePayout(INT_MAX, 1, 1, 0).totalEarning, INT_MAX);
}

}  // namespace
}  // namespace tsim::rules
