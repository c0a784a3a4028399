#include "economy/Route_Select_Inventory.h"

#include <algorithm>
#include <climits>

#include "ads/ADS_Manager.h"
#include "audio/SoundObject.h"
#include "economy/Quest_Calculation.h"
#include "economy/Route_Select_Info.h"
#include "economy/SavedRange.h"
#include "frontend/GeneralFunctions.h"
#include "platform/core/FirstActive.h"
#include "platform/core/SceneError.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/media/ParticleEffect.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/IfSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rules/Coins.h"
#include "rules/Ledger.h"
#include "scenery/MoveObject.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
int& Route_Select_Inventory::TRAIN_INDEX = gameState.inventoryTrain;
int& Route_Select_Inventory::Total_Route_KM = gameState.routeKm;

TSIM_REGISTER(Route_Select_Inventory);

namespace {

using ifset::show;
using ifset::setText;
using ifset::setInteractable;

// Names this screen in the range reports. It is part of the key under which a report is made once,
// so the same bad value met on another screen is still reported there.
constexpr const char* kScreen = "Route_Select_Inventory";


}  // namespace

// Binds text names to members, with the strings spelled exactly as the members are, odd spellings
// included. TRAIN_INDEX and Total_Route_KM are not listed: they are references into gameState and
// not values of this object.
void Route_Select_Inventory::describe(TypeInfo& t) {
    using R = Route_Select_Inventory;
    t.field("Buy_Canvas", &R::Buy_Canvas);
    t.field("NotEnough_XP_can", &R::NotEnough_XP_can);
    t.field("Daily_Reward_Canvas", &R::Daily_Reward_Canvas);
    t.field("Fuel_Dialog_Can", &R::Fuel_Dialog_Can);
    t.field("Coach_Conform_Can", &R::Coach_Conform_Can);
    t.field("QuestClim_Require_Can", &R::QuestClim_Require_Can);
    t.field("ReturnFuel_Info_Can", &R::ReturnFuel_Info_Can);
    t.field("Comp_Prev_Route_Info_Can", &R::Comp_Prev_Route_Info_Can);
    t.field("BankLimit_Over_Can", &R::BankLimit_Over_Can);
    t.field("Bank_Or_Video_Can", &R::Bank_Or_Video_Can);
    t.field("Free_Spin_BT", &R::Free_Spin_BT);
    t.field("Free_Coin_BT", &R::Free_Coin_BT);
    t.field("Next_BT", &R::Next_BT);
    t.field("Bank_icon", &R::Bank_icon);
    t.field("SpinTimer_Obj", &R::SpinTimer_Obj);
    t.field("freecoinTime_obj", &R::freecoinTime_obj);
    t.field("Next_BT_Arrow", &R::Next_BT_Arrow);
    t.field("Inventory_Lock_Obj", &R::Inventory_Lock_Obj);
    t.field("Fuel_Buy_TXT", &R::Fuel_Buy_TXT);
    t.field("Fuel_Buy_TXT_Dialog", &R::Fuel_Buy_TXT_Dialog);
    t.field("Fuel_Buy_TXT_YES", &R::Fuel_Buy_TXT_YES);
    t.field("Fuel_Buy_TXT_Borrow_Dialog", &R::Fuel_Buy_TXT_Borrow_Dialog);
    t.field("Borrow_Money_TXT", &R::Borrow_Money_TXT);
    t.field("Borrow_Money_TXT2", &R::Borrow_Money_TXT2);
    t.field("Fuel_Buy_Obj", &R::Fuel_Buy_Obj);
    t.field("Fuel_Tick_Obj", &R::Fuel_Tick_Obj);
    t.field("Fuel_Value", &R::Fuel_Value);
    t.field("Borrow_Val", &R::Borrow_Val);
    t.field("Engine_Buy_TXT", &R::Engine_Buy_TXT);
    t.field("Train_Buy_Require_TXT", &R::Train_Buy_Require_TXT);
    t.field("Engine_Buy_Obj", &R::Engine_Buy_Obj);
    t.field("Engine_Tick_Obj", &R::Engine_Tick_Obj);
    t.field("Repair_Buy_TXT", &R::Repair_Buy_TXT);
    t.field("Repair_Buy_Obj", &R::Repair_Buy_Obj);
    t.field("Repair_Tick_Obj", &R::Repair_Tick_Obj);
    t.field("Repair_Value", &R::Repair_Value);
    t.field("Wash_Buy_TXT", &R::Wash_Buy_TXT);
    t.field("Wash_Buy_Obj", &R::Wash_Buy_Obj);
    t.field("Wash_Tick_Obj", &R::Wash_Tick_Obj);
    t.field("Wash_Value", &R::Wash_Value);
    t.field("Satabdi_Coach_TXT", &R::Satabdi_Coach_TXT);
    t.field("Duranto_Coach_TXT", &R::Duranto_Coach_TXT);
    t.field("Garibrath_Coach_TXT", &R::Garibrath_Coach_TXT);
    t.field("Rajdhani_Coach_TXT", &R::Rajdhani_Coach_TXT);
    t.field("Satabdi_Coach_INC_BT", &R::Satabdi_Coach_INC_BT);
    t.field("Duranto_Coach_INC_BT", &R::Duranto_Coach_INC_BT);
    t.field("Garibrath_Coach_INC_BT", &R::Garibrath_Coach_INC_BT);
    t.field("Rajdhani_Coach_INC_BT", &R::Rajdhani_Coach_INC_BT);
    t.field("Coach_Increase_TXT", &R::Coach_Increase_TXT);
    t.field("Coach_Next_Inc_TXT", &R::Coach_Next_Inc_TXT);
    t.field("Coach_Buy_Obj", &R::Coach_Buy_Obj);
    t.field("Coach_Fill_Bar", &R::Coach_Fill_Bar);
    t.field("Couch_Buy_Value", &R::Couch_Buy_Value);
    t.field("Train_Coach_Index", &R::Train_Coach_Index);
    t.field("Train_Buy_Price", &R::Train_Buy_Price);
    t.field("Current_Day", &R::Current_Day);
    t.field("Accept_Day", &R::Accept_Day);
    t.field("Coin_Particle", &R::Coin_Particle);
    t.field("Inventory_Buy_required_TXT", &R::Inventory_Buy_required_TXT);
    t.field("Inventory_Check_BT_Obj", &R::Inventory_Check_BT_Obj);
    t.field("NumberofCoach_TXT", &R::NumberofCoach_TXT);
    t.field("Passanger_TXT", &R::Passanger_TXT);
    t.field("TicketRate_TXT", &R::TicketRate_TXT);
    t.field("EarnUpto_Profit_TXT", &R::EarnUpto_Profit_TXT);
    t.field("Coach_Value", &R::Coach_Value);
    t.field("passengerValue", &R::passengerValue);
    t.field("TicketRateValue", &R::TicketRateValue);
    t.field("EarnProfit_Value", &R::EarnProfit_Value);
    t.field("Borrow_For_Fuel_Engine_Obj", &R::Borrow_For_Fuel_Engine_Obj);
    t.method("Video_To_FreeCoin", &R::Video_To_FreeCoin);
    t.method("Video_To_FreeSpin", &R::Video_To_FreeSpin);
    t.method("Video_To_FreeCoin_AnyTime", &R::Video_To_FreeCoin_AnyTime);
    t.method("BT_Train_Buy", &R::BT_Train_Buy);
    t.method("BT_Train_Buy_Claim", &R::BT_Train_Buy_Claim);
    t.method("BT_Coach_TrainIndex_Check", &R::BT_Coach_TrainIndex_Check);
    t.method("BT_Coach_BUY_Conform_Open", &R::BT_Coach_BUY_Conform_Open);
    t.method("BT_Coach_BUY", &R::BT_Coach_BUY);
    t.method("BT_BUY_Fuel", &R::BT_BUY_Fuel);
    t.method("BT_BUY_Repair", &R::BT_BUY_Repair);
    t.method("BT_BUY_Wash", &R::BT_BUY_Wash);
    t.method("Check_Inventory_Buy_Rwquired", &R::Check_Inventory_Buy_Rwquired);
    t.method("BT_Fuel_Borrow_Video_Money", &R::BT_Fuel_Borrow_Video_Money);
    t.method("BT_Borrow_From_Bank", &R::BT_Borrow_From_Bank);
    t.method("BT_PLAY_CHECK", &R::BT_PLAY_CHECK);
    t.method("BT_Final_Play", &R::BT_Final_Play);
}

// ---- first run ----

void Route_Select_Inventory::seedFirstRun() {
    const bool first = PrefStore::GetInt(keys::FIRST_TIME_INVENTORY) == 0;
    for (int n = 1; n <= rules::kTrainCount; ++n) {
        const rules::TrainFigures& f = rules::firstRunTrain(n);
        if (first) {
            PrefStore::SetInt(keys::trainSpeed(n), f.speed);
            PrefStore::SetInt(keys::trainBrake(n), f.brake);
            PrefStore::SetInt(keys::trainControl(n), f.control);
            PrefStore::SetInt(keys::trainCoach(n), f.coaches);
            PrefStore::SetInt(keys::trainCoachMax(n), rules::kMaxCoaches);
        }
        // The ceilings came later than the rest: a player seeded without them gets them now.
        const rules::TrainCeilings& c = rules::upgradeCeilings(n);
        const std::pair<IntKey, int> ceilings[] = {
            {keys::trainSpeedMax(n), c.speed}, {keys::trainBrakeMax(n), c.brake}, {keys::trainControlMax(n), c.control}};
        for (const auto& [key, value] : ceilings)
            if (first || !PrefStore::HasKey(key)) PrefStore::SetInt(key, value);
    }
    if (!first) return;
    Purchase seed = Ledger::settingWallet(LedgerKind::FirstRun, rules::kFirstRunWallet);
    for (int n = 1; n <= rules::kTrainCount; ++n) seed.items.push_back({keys::trainBuy(n), n == 1 ? 1 : 0});
    seed.items.insert(seed.items.end(), {{keys::TRAIN_REPAIR, 1},
                                         {keys::TRAIN_WASH, 0},
                                         {keys::SELECTED_TRAIN, 1},
                                         {keys::TOTAL_SPIN, rules::kFirstRunSpins},
                                         {keys::UnlockedLevel, 0},
                                         {keys::FIRST_TIME_INVENTORY, rules::kDoneFlag}});
    Ledger::apply(seed);
}

// The screen opens after the route screen was hidden, so it asks for the level's train and km
// itself rather than keeping what the route screen wrote in some earlier frame.
void Route_Select_Inventory::takeRouteOfLevel() {
    if (Route_Select_Info* routes = Route_Select_Info::instance.get()) routes->handOverLevel();
}

void Route_Select_Inventory::OnEnable() { takeRouteOfLevel(); }

void Route_Select_Inventory::Start() {
    Time::setTimeScale(1.0f);
    if (Sound_Manager* s = activeSoundManager()) {
        s->Game_PlaySound_Stop();
        s->Rain_Sound_Stop();
        s->Station_Sound_Stop();
    }
    seedFirstRun();
    TRAIN_INDEX = savedTrain(kScreen);
    takeRouteOfLevel();

    // A drive was paid for and neither completed nor failed: its fuel comes back once.
    if (PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK) == 1) {
        show(ReturnFuel_Info_Can, true);
        const int refund = savedInRange(keys::LAST_FUEL_VALUE, 0, INT_MAX, kScreen);
        Ledger::apply({LedgerKind::Refund, refund, {{keys::ROUTE_COMP_OR_NOT_CHK, 0}}, {{keys::ROUTE_COMP_OR_NOT_CHK, 1}}});
    }

    Current_Day = Device::clock().now().weekdayName();
    Accept_Day = PrefStore::GetString(keys::ACCEPT_DAY, "");
    show(Daily_Reward_Canvas, Current_Day != Accept_Day);
}

// ---- each frame ----

int Route_Select_Inventory::train() const { return soundTrain(TRAIN_INDEX, kScreen); }
int Route_Select_Inventory::coachTrain() const { return soundTrain(Train_Coach_Index, kScreen); }
// Never returns less than 0, which coaches() depends on: it uses this result as the upper end of
// its own range, and a range must not end below its start.
int Route_Select_Inventory::coachMax(int n) const { return savedInRange(keys::trainCoachMax(n), 0, rules::kMaxCoaches, kScreen); }
// The count is held to the train's own ceiling, not just the general one. With a ceiling of 5 in
// force, a saved count of 8 reads as 5, so the panel shows 5/5 and no further coach is sold.
int Route_Select_Inventory::coaches(int n) const { return savedInRange(keys::trainCoach(n), 0, coachMax(n), kScreen); }

void Route_Select_Inventory::Update() {
    TRAIN_INDEX = train();
    Train_Buy_Price = rules::inventoryTrainPrice(TRAIN_INDEX, Train_Buy_Price);

    const std::string fuel = NumberFormat::whole(Fuel_Value);
    for (const Ref<Text>* t : {&Fuel_Buy_TXT, &Fuel_Buy_TXT_Dialog, &Fuel_Buy_TXT_YES, &Fuel_Buy_TXT_Borrow_Dialog}) setText(*t, fuel);
    setText(NumberofCoach_TXT, NumberFormat::integer(Coach_Value));
    setText(Passanger_TXT, NumberFormat::integer(passengerValue));
    setText(TicketRate_TXT, NumberFormat::integer(TicketRateValue));
    setText(EarnUpto_Profit_TXT,
            "You may earn up to <color=#AAFF08>" + NumberFormat::integer(EarnProfit_Value) + "</color> coin with this drive");
    // Coins that come in while the loan offer is open (its video's) shrink what it would lend;
    // once the wallet covers the price there is nothing left to lend, and it closes.
    if (Bank_Or_Video_Can && Bank_Or_Video_Can->activeSelf()) {
        Borrow_Val = static_cast<float>(rules::shortfall(loanPrice_, savedWallet(kScreen)));
        if (Borrow_Val <= 0) show(Bank_Or_Video_Can, false);
    }
    setText(Borrow_Money_TXT, NumberFormat::general(Borrow_Val));
    setText(Borrow_Money_TXT2, NumberFormat::general(Borrow_Val));
    setText(Engine_Buy_TXT, NumberFormat::integer(Train_Buy_Price));
    setText(Train_Buy_Require_TXT, NumberFormat::integer(Train_Buy_Price));
    setText(Repair_Buy_TXT, NumberFormat::integer(Repair_Value));
    setText(Wash_Buy_TXT, NumberFormat::integer(Wash_Value));

    showCoachCounts();
    showCoachPanel();
    Check_BUY_OR_NOT();
    Fuel_Value_Calculate();

    if (Free_Spin_BT) {
        const bool locked = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME) > 0.0f;
        Free_Spin_BT->interactable = !locked;
        show(SpinTimer_Obj, locked);
    }
    if (Free_Coin_BT) {
        const bool locked = PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2) > 0.0f;
        Free_Coin_BT->interactable = !locked;
        show(freecoinTime_obj, locked);
    }
    setInteractable(Bank_icon, PrefStore::GetInt(keys::Total_Borrow_Money) > 0);
}

// The first list's length sets how many entries are written in all four, so the lists are expected
// to be equally long. Every entry of one train gets the same text, for example "3 coach".
void Route_Select_Inventory::showCoachCounts() {
    std::vector<Ref<Text>>* lists[rules::kTrainCount] = {&Satabdi_Coach_TXT, &Duranto_Coach_TXT, &Garibrath_Coach_TXT, &Rajdhani_Coach_TXT};
    for (size_t i = 0; i < Satabdi_Coach_TXT.size(); ++i)
        for (int n = 1; n <= rules::kTrainCount; ++n)
            setText(at(*lists[n - 1], static_cast<long long>(i), *this, "Coach_TXT"), NumberFormat::integer(coaches(n)) + " coach");
}

// Describes the train picked for coach buying, which need not be the one chosen for the drive.
void Route_Select_Inventory::showCoachPanel() {
    const int n = coachTrain();
    const int count = coaches(n), most = coachMax(n);
    setText(Coach_Increase_TXT, NumberFormat::integer(count) + "/" + NumberFormat::integer(most));
    // With 3 coaches out of 12 the bar is filled to 0.25. A ceiling of 0 gives an empty bar
    // instead of a division by zero.
    if (Coach_Fill_Bar) Coach_Fill_Bar->setFillAmount(most > 0 ? static_cast<float>(count) / static_cast<float>(most) : 0.0f);
    const bool more = count < most;
    setText(Coach_Next_Inc_TXT, more ? "+1" : "");
    show(Coach_Buy_Obj, more);
}

// Collects the five conditions for a drive in one place, so the ticks, the play button, the
// missing-items message and the final check cannot disagree about the rules. The values are
// matched by position: fuel, train, repair, wash, level. The level test is inclusive: with 4 as
// the highest unlocked level, levels 0 to 4 are open.
rules::Readiness Route_Select_Inventory::readiness() const {
    return {rules::affordable(savedWallet(kScreen), fuelPrice()),
            PrefStore::GetInt(keys::trainBuy(train())) == 1,
            PrefStore::GetInt(keys::TRAIN_REPAIR) == 1,
            PrefStore::GetInt(keys::TRAIN_WASH) == 1,
            savedUnlockedLevel(kScreen) >= GameManager::levelNo};
}

void Route_Select_Inventory::Check_BUY_OR_NOT() {
    const rules::Readiness r = readiness();
    show(Engine_Tick_Obj, r.trainOwned);
    show(Engine_Buy_Obj, !r.trainOwned);
    show(Fuel_Buy_Obj, !r.fuelAffordable);
    show(Fuel_Tick_Obj, r.fuelAffordable);
    show(Repair_Tick_Obj, r.repaired);
    show(Repair_Buy_Obj, !r.repaired);
    show(Wash_Tick_Obj, r.washed);
    show(Wash_Buy_Obj, !r.washed);
    std::vector<Ref<Button>>* adds[rules::kTrainCount] = {&Satabdi_Coach_INC_BT, &Duranto_Coach_INC_BT, &Garibrath_Coach_INC_BT, &Rajdhani_Coach_INC_BT};
    for (size_t i = 0; i < Satabdi_Coach_INC_BT.size(); ++i)
        for (int n = 1; n <= rules::kTrainCount; ++n)
            setInteractable(at(*adds[n - 1], static_cast<long long>(i), *this, "Coach_INC_BT"), PrefStore::GetInt(keys::trainBuy(n)) == 1);
    show(Inventory_Lock_Obj, !r.levelOpen);

    const bool ready = r.ready();
    setInteractable(Next_BT, ready);
    if (Next_BT_Arrow)
        if (MoveObject* mover = Next_BT_Arrow->GetComponent<MoveObject>()) mover->setEnabled(ready);
    show(Inventory_Check_BT_Obj, !ready);
}

// Derives the trip figures from the coaches of the chosen train, not of the train selected for
// coach buying. A negative route length is raised to 0 first, so it cannot reach the fuel formula.
void Route_Select_Inventory::Fuel_Value_Calculate() {
    const rules::TripFigures f = rules::tripFigures(coaches(train()), static_cast<float>(std::max(Total_Route_KM, 0)), GameManager::totalHorn_Wiper);
    Fuel_Value = f.fuelValue;
    Coach_Value = f.coaches;
    passengerValue = f.passengers;
    TicketRateValue = f.ticketRate;
    EarnProfit_Value = f.earnProfit;
}

// ---- purchases ----

void Route_Select_Inventory::Check_Inventory_Buy_Rwquired() {
    setText(Inventory_Buy_required_TXT, rules::missingItemsMessage(readiness()));
}

void Route_Select_Inventory::BT_Train_Buy() {
    BT_Sound();
    const bool owned = PrefStore::GetInt(keys::trainBuy(train())) == 1;
    const int wallet = savedWallet(kScreen);
    if (!owned && rules::affordable(wallet, Train_Buy_Price)) {
        show(Buy_Canvas, true);
        return;
    }
    openLoanDialog(1, Train_Buy_Price);
}

// Completes the purchase that BT_Train_Buy only offered. Ownership and wallet are checked again
// because either may have changed while the confirmation was open; a second press finds the train
// owned and is not charged.
void Route_Select_Inventory::BT_Train_Buy_Claim() {
    const int n = train();
    const int wallet = savedWallet(kScreen);
    if (PrefStore::GetInt(keys::trainBuy(n)) == 1 || !rules::affordable(wallet, Train_Buy_Price)) return;
    // If the ledger refuses, the method leaves with the dialog still open and no purchase sound.
    // The price is widened before it is negated, so the minus sign cannot overflow an int.
    if (!Ledger::apply({LedgerKind::Train, -static_cast<long long>(Train_Buy_Price), {{keys::trainBuy(n), 1}}})) return;
    // Gives an immediate response only: the next Update sets the button again from all five
    // conditions.
    setInteractable(Next_BT, true);
    show(Engine_Buy_Obj, false);
    BT_BuySound();
    show(Buy_Canvas, false);
}

void Route_Select_Inventory::BT_Coach_TrainIndex_Check(int Value) {
    Train_Coach_Index = soundTrain(Value, kScreen);
    if (GeneralFunctions* menus = GeneralFunctions::instance.get()) menus->Interstitial_ADS_Show();
}

void Route_Select_Inventory::BT_Coach_BUY_Conform_Open() {
    const int n = coachTrain();
    // A train with every coach it can take opens its panel, which shows it full and offers no
    // purchase: coins are not what is missing, so the not-enough notice would mislead.
    if (coaches(n) >= coachMax(n) || rules::affordable(savedWallet(kScreen), Couch_Buy_Value))
        show(Coach_Conform_Can, true);
    else
        XP_NOT_Enough();
}

void Route_Select_Inventory::BT_Coach_BUY() {
    const int n = coachTrain();
    const int wallet = savedWallet(kScreen), count = coaches(n);
    if (count >= coachMax(n) || !rules::affordable(wallet, Couch_Buy_Value)) {
        XP_NOT_Enough();
        return;
    }
    if (!Ledger::apply({LedgerKind::Coach, -static_cast<long long>(Couch_Buy_Value), {{keys::trainCoach(n), count + 1}}})) return;
    BT_BuySound();
    if (Quest_Calculation* quests = firstActive<Quest_Calculation>()) quests->Check_EveryTime();
}

void Route_Select_Inventory::BT_BUY_Fuel() {
    BT_Sound();
    const int wallet = savedWallet(kScreen);
    if (!rules::affordable(wallet, fuelPrice())) {
        XP_NOT_Enough();
        return;
    }
    Ledger::apply({LedgerKind::Fuel, -static_cast<long long>(fuelPrice()), {}});
}

void Route_Select_Inventory::BT_BUY_Repair() {
    BT_BuySound();
    const int wallet = savedWallet(kScreen);
    // A repair is sold only while the flag is 0, which keeps a second press from charging twice.
    // Nothing in this class sets the flag back to 0.
    if (PrefStore::GetInt(keys::TRAIN_REPAIR) != 0 || !rules::affordable(wallet, Repair_Value)) {
        XP_NOT_Enough();
        return;
    }
    Ledger::apply({LedgerKind::Repair, -static_cast<long long>(Repair_Value), {{keys::TRAIN_REPAIR, 1}}, {{keys::TRAIN_REPAIR, 0}}});
}

void Route_Select_Inventory::BT_BUY_Wash() {
    BT_BuySound();
    const int wallet = savedWallet(kScreen);
    // Same rule as for the repair, but a wash lasts for one drive: BT_Final_Play sets the flag to
    // 0 again when it starts the next one.
    if (PrefStore::GetInt(keys::TRAIN_WASH) != 0 || !rules::affordable(wallet, Wash_Value)) {
        XP_NOT_Enough();
        return;
    }
    Ledger::apply({LedgerKind::Wash, -static_cast<long long>(Wash_Value), {{keys::TRAIN_WASH, 1}}, {{keys::TRAIN_WASH, 0}}});
}

// ---- the bank ----

void Route_Select_Inventory::openLoanDialog(int wording, int price) {
    show(at(Borrow_For_Fuel_Engine_Obj, 0, *this, "Borrow_For_Fuel_Engine_Obj"), wording == 0);
    show(at(Borrow_For_Fuel_Engine_Obj, 1, *this, "Borrow_For_Fuel_Engine_Obj"), wording == 1);
    loanPrice_ = price;
    Borrow_Val = static_cast<float>(rules::shortfall(price, savedWallet(kScreen)));
    show(Bank_Or_Video_Can, true);
}

void Route_Select_Inventory::BT_Fuel_Borrow_Video_Money() { openLoanDialog(0, fuelPrice()); }

void Route_Select_Inventory::BT_Borrow_From_Bank() {
    BT_Sound();
    const int debt = savedInRange(keys::Total_Borrow_Money, 0, rules::kBankLimit, kScreen);
    // The amount is bounded while still a float, because converting a float too large for an int
    // is undefined. The upper bound is one above the limit, so an oversized request stays
    // recognisable as too large instead of shrinking to an allowed loan.
    const int amount = std::max(static_cast<int>(std::clamp(Borrow_Val, 0.0f, static_cast<float>(rules::kBankLimit + 1))), 0);
    if (!rules::loanWithinLimit(debt, amount)) {
        show(BankLimit_Over_Can, true);
        return;
    }
    if (Coin_Particle) Coin_Particle->Play();
    BT_BuySound();
    // The loan enters the wallet as a positive amount, where purchases are negative, and the debt
    // grows by the same sum in the same entry: a debt of 300 and a loan of 200 store 500.
    Ledger::apply({LedgerKind::Loan, amount, {{keys::Total_Borrow_Money, debt + amount}}});
}

// ---- the drive ----

void Route_Select_Inventory::BT_PLAY_CHECK() {
    if (PrefStore::GetInt(keys::SAVE_LAST_STOP) != 0) {
        const int savedLevel = savedInRange(keys::SAVE_LAST_LVL_EXIT, 0, rules::kLevelCount - 1, kScreen);
        if (GameManager::levelNo != savedLevel) {
            show(Comp_Prev_Route_Info_Can, true);
            GameManager::levelNo = savedLevel;
            PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, savedLevel);
            if (Route_Select_Info* routes = Route_Select_Info::instance.get()) routes->Unlock_Animation();
            takeRouteOfLevel();
            return;
        }
    }
    if (PrefStore::GetInt(keys::QUEST_NOTIFY) == 1)
        show(QuestClim_Require_Can, true);
    else
        show(Fuel_Dialog_Can, true);
}

void Route_Select_Inventory::BT_Final_Play() {
    // The play button is locked until everything is in place; a call that comes anyway (a stale
    // dialog) must not start an unpaid drive, whose completion would pay out fuel never bought.
    const rules::Readiness r = readiness();
    if (!r.ready()) {
        Check_Inventory_Buy_Rwquired();
        if (!r.fuelAffordable) XP_NOT_Enough();
        return;
    }
    // The fuel and the drive's start are one purchase: a drive under way always has its fuel paid.
    const int fuel = fuelPrice();
    // The price is cut to whole coins once and used for both the charge and LAST_FUEL_VALUE: a
    // fuel value of 412.7 charges 412 and stores 412, so the refund in Start returns exactly what
    // was paid. The flag set to 1 is the one Start looks for. The M_ keys keep the trip figures as
    // last computed by Update.
    const bool paid = Ledger::apply({LedgerKind::Fuel, -static_cast<long long>(fuel),
                                     {{keys::ROUTE_COMP_OR_NOT_CHK, 1},
                                      {keys::TRAIN_WASH, 0},
                                      {keys::LAST_FUEL_VALUE, fuel},
                                      {keys::SELECTED_TRAIN, train()},
                                      {keys::M_Coachs, Coach_Value},
                                      {keys::M_Pasengers, passengerValue},
                                      {keys::M_TicketRate, TicketRateValue},
                                      {keys::M_EarnProfit, EarnProfit_Value}}});
    if (!paid) {
        XP_NOT_Enough();
        return;
    }
    // Reached only once the purchase went through; a refused one leaves the player on this screen
    // with the notice.
    SceneLoader::LoadScene("Loading");
}

// ---- videos ----

void Route_Select_Inventory::askVideo(float rewardCode) {
    BT_Sound();
    PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, rewardCode);
    if (ADS_Manager* ads = firstActive<ADS_Manager>()) ads->ShowRewardBasedVideo();
}
void Route_Select_Inventory::Video_To_FreeCoin() { askVideo(1.0f); }
void Route_Select_Inventory::Video_To_FreeSpin() { askVideo(2.0f); }
void Route_Select_Inventory::Video_To_FreeCoin_AnyTime() { askVideo(3.0f); }

// ---- sounds and notices ----

void Route_Select_Inventory::BT_Sound() {
    // Without an active sound manager the button stays silent and its action still goes on; the
    // two other sound calls below follow the same rule.
    if (Sound_Manager* s = activeSoundManager()) s->BT_CLICK_Sound();
}
void Route_Select_Inventory::BT_BuySound() {
    if (Sound_Manager* s = activeSoundManager()) s->BT_BUY_CLICK_Sound();
}
// The common refusal for handlers that cannot complete a purchase. It only shows the notice and
// plays a sound; callers must return themselves.
void Route_Select_Inventory::XP_NOT_Enough() {
    show(NotEnough_XP_can, true);
    if (Sound_Manager* s = activeSoundManager()) s->BT_XP_NOT_Sound();
}

}  // namespace tsim
