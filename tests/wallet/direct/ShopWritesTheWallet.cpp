// A shop that pays for a coach by writing the wallet and the loan itself: the guard names those two lines, not the coach.
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

void buyCoach(int wallet, int price) {
    tsim::PrefStore::SetInt(tsim::keys::trainCoach(1), 2);
    tsim::PrefStore::SetInt(keys::TOTAL_XP, wallet - price);
    tsim::PrefStore::SetInt("Total_Borrow_Money", 0);
}
