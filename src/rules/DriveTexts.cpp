#include "rules/DriveTexts.h"

#include "rules/FailReasons.h"

namespace tsim::rules {

std::string coinsText(long long coins) { return std::to_string(coins) + (coins == 1 ? " coin" : " coins"); }

std::string failExplanation(const std::string& reason, const std::string& station, int speed) {
    const std::string at = std::to_string(speed) + " km/h";
    if (reason == kStationMissed)
        return "You passed " + (station.empty() ? std::string("the station") : station) + " at " + at + " \xE2\x80\x94 stop inside the zone";
    if (reason == kSignalMissed) return "Red signal passed at " + at + " \xE2\x80\x94 stop before it and wait for green";
    if (reason == kTrainCrash) return "Your train crashed at " + at + " \xE2\x80\x94 stop at red signals and turn the way the screen says";
    return "Wrong way at the junction \xE2\x80\x94 when the screen says \"Junction\", press the arrow it names";
}

std::string failHeadline(const std::string& reason) { return reason.empty() ? "Wrong Way" : ""; }

std::string refundText(int fuelRefund, int bonuses) {
    std::string text = "Fuel refunded: " + std::to_string(fuelRefund);
    if (bonuses > 0) text += "   Bonuses kept: " + std::to_string(bonuses);
    return text;
}

std::string retryCaption(int price) { return "RETRY: " + coinsText(price); }

}  // namespace tsim::rules
