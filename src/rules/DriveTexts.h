#pragma once
// The words of a failed drive's popup: what happened, in numbers a player can act on, what was
// paid back, and what a retry costs. Counts and units as a player reads them ("1 coin",
// "1750 coins", "39 km/h").
#include <string>

namespace tsim::rules {

// "1 coin", "0 coins", "1750 coins".
std::string coinsText(long long coins);
// failReason as the drive left it, the station the train was at (may be empty) and its speed.
// A reason the game does not know (the wrong-way trigger keeps an empty one) reads as a wrong
// way at a junction.
std::string failExplanation(const std::string& failReason, const std::string& station, int speed);
// The popup's headline where the reason label has nothing to show: the wrong way's. Empty
// where failReason itself is the headline.
std::string failHeadline(const std::string& failReason);
// "Fuel refunded: 900", and the bonuses kept when there are any.
std::string refundText(int fuelRefund, int bonuses);
// The retry button's caption with its price.
std::string retryCaption(int price);

}  // namespace tsim::rules
