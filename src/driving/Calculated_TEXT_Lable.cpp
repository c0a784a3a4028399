#include "driving/Calculated_TEXT_Lable.h"

#include <array>

#include "driving/Station_Distance_Count.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "rules/Inventory.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(Calculated_TEXT_Lable);

namespace {

using GM = GameManager;
using Shown = std::optional<std::string>;

std::string num(long long v) { return NumberFormat::integer(v); }
std::string saved(const IntKey& key) { return num(PrefStore::GetInt(key)); }

}  // namespace

// The range check comes before the price lookup, so index 0 or kTrainCount + 1 never reaches the
// price rules and gives no text.
std::optional<std::string> Calculated_TEXT_Lable::engineCostByTrain(int trainIndex) {
    if (trainIndex < 1 || trainIndex > rules::kTrainCount) return std::nullopt;
    return num(rules::inventoryTrainPrice(trainIndex, 0));
}

const LabelTable& Calculated_TEXT_Lable::labels() {
    // Built on the first call and shared from then on. The lambdas capture nothing, so a row
    // cannot depend on which label asks; it must take its figures from global state or the
    // preferences.
    static const LabelTable table({
        // With a space before the sign; the live HUD read-out has none.
        {"Accuracy_TXT", []() -> Shown { return num(GM::accuracy) + " %"; }},
        {"Lvl_Acc_Earn_Coin", []() -> Shown { return num(GM::Lvl_Acc_Earn); }},
        {"Lvl_Horn_Earn_Coin", []() -> Shown { return num(GM::Lvl_Horn_Earn); }},
        {"Lvl_Wiper_Earn_Coin", []() -> Shown { return num(GM::Lvl_Wiper_Earn); }},
        {"Lvl_Total_Earning", []() -> Shown { return num(GM::Lvl_Total_Earning); }},
        {"FUEL_PRICE_TXT", []() -> Shown { return saved(keys::LAST_FUEL_VALUE); }},
        {"TOTAL_SPIN_TXT", []() -> Shown { return "Free Spin - " + saved(keys::TOTAL_SPIN); }},
        {"Total_Dist_TXT",
         []() -> Shown { return "Distance - " + NumberFormat::general(Station_Distance_Count::TOTAL_Dist) + " km"; }},
        {"Total_Borrow_Coin_TXT", []() -> Shown { return saved(keys::Total_Borrow_Money); }},
        {"Q_CLAIM_TXT", []() -> Shown { return saved(keys::REMAIN_QUEST_CLAIM); }},
        {"Total_Spin_CLAIM_TXT", []() -> Shown { return saved(keys::TOTAL_SPIN); }},
        {"M_Coach_Number_TXT", []() -> Shown { return saved(keys::M_Coachs); }},
        {"M_Passenger_TXT", []() -> Shown { return saved(keys::M_Pasengers); }},
        {"M_Ticketrate_TXT", []() -> Shown { return saved(keys::M_TicketRate); }},
        {"M_EarnProfit_TXT",
         []() -> Shown {
             // The colour tags enclose the figure alone, so the words around it keep the label's
             // own colour.
             return "You may earn up to <color=#AAFF08>" + saved(keys::M_EarnProfit) + "</color> coin with this drive";
         }},
        // The loan dialog's train price: the inventory's price of the chosen train
        // (Route_Select_Inventory::TRAIN_INDEX).
        {"Engine_Cost_TXT_Borrow", []() -> Shown { return engineCostByTrain(gameState.inventoryTrain); }},
    });
    return table;
}

}  // namespace tsim
