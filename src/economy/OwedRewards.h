#pragma once
// Rewards shown but not yet paid when the game last stopped (a wheel's prize, the day's coins)
// are saved as owed; the game pays them as it starts, before any screen opens.
namespace tsim {

void payRewardsOwedAtStart();

}  // namespace tsim
