#pragma once
// The pre-trip inventory of the home scene: prices the fuel for the chosen route and train,
// sells the train, a repair, a wash and coaches, lends from the bank, offers the reward videos,
// shows what the drive can earn, refuses to start until everything is in place, and starts the
// drive. On its first start it writes the economy's first-run values; it refunds the fuel of a
// drive that was left unfinished and opens the daily reward when the weekday has changed.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "rules/Inventory.h"

namespace tsim {

class Button;
class Image;
class ParticleEffect;
class Text;

class Route_Select_Inventory : public Behaviour {
    TSIM_TYPE(Route_Select_Inventory, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> Buy_Canvas;                // train purchase confirmation
    Ref<SceneObject> NotEnough_XP_can;          // not enough coins
    Ref<SceneObject> Daily_Reward_Canvas;       // the daily reward panel
    Ref<SceneObject> Fuel_Dialog_Can;           // the last confirmation, with the fuel cost
    Ref<SceneObject> Coach_Conform_Can;         // coach purchase confirmation
    Ref<SceneObject> QuestClim_Require_Can;     // a quest reward must be claimed first
    Ref<SceneObject> ReturnFuel_Info_Can;       // the fuel of a left drive was refunded
    Ref<SceneObject> Comp_Prev_Route_Info_Can;  // a saved route must be finished first
    Ref<SceneObject> BankLimit_Over_Can;        // the bank limit would be passed
    Ref<SceneObject> Bank_Or_Video_Can;         // a loan (or a video) for a shortfall
    Ref<Button> Free_Spin_BT, Free_Coin_BT, Next_BT, Bank_icon;
    Ref<SceneObject> SpinTimer_Obj, freecoinTime_obj;  // countdowns while a video is locked
    Ref<SceneObject> Next_BT_Arrow;             // its mover runs only when play is possible
    Ref<SceneObject> Inventory_Lock_Obj;        // the chosen level is not open
    Ref<Text> Fuel_Buy_TXT, Fuel_Buy_TXT_Dialog, Fuel_Buy_TXT_YES, Fuel_Buy_TXT_Borrow_Dialog;
    Ref<Text> Borrow_Money_TXT, Borrow_Money_TXT2;
    Ref<SceneObject> Fuel_Buy_Obj, Fuel_Tick_Obj;
    float Fuel_Value = 0;
    float Borrow_Val = 0;
    int loanPrice_ = 0;  // the price the open loan offer is short of
    Ref<Text> Engine_Buy_TXT, Train_Buy_Require_TXT;
    Ref<SceneObject> Engine_Buy_Obj, Engine_Tick_Obj;
    Ref<Text> Repair_Buy_TXT;
    Ref<SceneObject> Repair_Buy_Obj, Repair_Tick_Obj;
    int Repair_Value = rules::kRepairPrice;
    Ref<Text> Wash_Buy_TXT;
    Ref<SceneObject> Wash_Buy_Obj, Wash_Tick_Obj;
    int Wash_Value = rules::kWashPrice;
    std::vector<Ref<Text>> Satabdi_Coach_TXT, Duranto_Coach_TXT, Garibrath_Coach_TXT, Rajdhani_Coach_TXT;
    std::vector<Ref<Button>> Satabdi_Coach_INC_BT, Duranto_Coach_INC_BT, Garibrath_Coach_INC_BT, Rajdhani_Coach_INC_BT;
    Ref<Text> Coach_Increase_TXT;   // count/max
    Ref<Text> Coach_Next_Inc_TXT;   // "+1" while another coach can be bought
    Ref<SceneObject> Coach_Buy_Obj;
    Ref<Image> Coach_Fill_Bar;
    int Couch_Buy_Value = rules::kCoachPrice;
    int Train_Coach_Index = 1;      // the train whose coaches are being bought

    // The chosen train type 1..4 and the chosen route's km; the route screen writes both.
    static int& TRAIN_INDEX;
    static int& Total_Route_KM;

    int Train_Buy_Price = 0;
    std::string Current_Day, Accept_Day;
    Ref<ParticleEffect> Coin_Particle;      // coins burst on a loan
    Ref<Text> Inventory_Buy_required_TXT;   // what is missing before play
    Ref<SceneObject> Inventory_Check_BT_Obj;  // stands in for the next button while play is not possible
    Ref<Text> NumberofCoach_TXT, Passanger_TXT, TicketRate_TXT, EarnUpto_Profit_TXT;
    int Coach_Value = 0, passengerValue = 0, TicketRateValue = 0, EarnProfit_Value = 0;
    std::vector<Ref<SceneObject>> Borrow_For_Fuel_Engine_Obj;  // the loan dialog's wording: 0 fuel, 1 train

    // The first-run values: trains, wallet, spins, open levels. Also fills in the upgrade
    // ceilings of a player whose data was seeded before they were written.
    static void seedFirstRun();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Video_To_FreeCoin();
    void Video_To_FreeSpin();
    void Video_To_FreeCoin_AnyTime();
    void BT_Train_Buy();
    void BT_Train_Buy_Claim();
    void BT_Coach_TrainIndex_Check(int Value);
    void BT_Coach_BUY_Conform_Open();
    void BT_Coach_BUY();
    void BT_BUY_Fuel();
    void BT_BUY_Repair();
    void BT_BUY_Wash();
    void Check_Inventory_Buy_Rwquired();
    void BT_Fuel_Borrow_Video_Money();
    void BT_Borrow_From_Bank();
    void BT_PLAY_CHECK();
    void BT_Final_Play();

private:
    // The train in question brought to 1..4 (reported once when it was not).
    int train() const;
    int coachTrain() const;
    int coachMax(int n) const;
    int coaches(int n) const;
    int fuelPrice() const { return static_cast<int>(Fuel_Value); }
    rules::Readiness readiness() const;
    void Check_BUY_OR_NOT();
    void Fuel_Value_Calculate();
    void showCoachCounts();
    void showCoachPanel();
    void askVideo(float rewardCode);
    void openLoanDialog(int wording, int price);
    void BT_Sound();
    void BT_BuySound();
    void XP_NOT_Enough();
    void takeRouteOfLevel();
};

}  // namespace tsim
