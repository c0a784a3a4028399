#pragma once
// The game's one mutable state: the level being played and the drive in progress. Behaviours
// and content keep using the old names (GameManager::speed, TrainScript::SavePoint, …): those are
// references into this object, so there is exactly one place that lists the fields and their
// start values, and one statement that puts them all back.
//
// Loading a scene does not reset it: whoever starts something resets the fields it needs. A
// headless drive and every test start from resetGameState() (state/ResetGameState.h), as a fresh
// process would.
#include <string>

#include "platform/device/AppInfo.h"
#include "state/ResetGameState.h"
#include "state/TurnWindows.h"

namespace tsim {

struct GameState {
    // ---- the level and the drive (GameManager) ----
    bool isGameOver = false;       // the drive has ended: followers and drive timers stop
    bool isGamePause = false;      // never set; stays false
    bool isTrainStop = false;      // the train stands in a station stop zone
    bool isGameCompleted = false;  // the train passed the route's end trigger
    bool isFirstRightTurn = false;  // turn flags: which junctions of the route were taken
    bool isSecondRightTurn = false;
    bool isThridRightTurn = false;
    bool isFourthRightTurn = false;
    bool isFirstLeftTurn = false;
    bool isSecondLeftTurn = false;
    bool isThirdLeftTurn = false;
    bool isFourthLeftTurn = false;  // only cleared and restored, never set true
    int speed = 0;                  // current speed, as on the speed display
    int levelNo = 0;                // level being played, 0 to 11
    int speedLimit = 50;            // maximum speed of the current section
    int speedLimit_Min = 0;         // minimum speed of the current section
    int totalStartion = 50;         // stations on the level's route
    int totalSignal = 0;            // signals on the level's route
    int accuracy = 0;               // driving accuracy in percent
    int Lvl_XP = 0;                 // experience points of this drive
    int totalHorn_Wiper = 0;        // horn and wiper bonus points on the route
    int Lvl_Acc_Earn = 0;           // coins for accuracy in this drive
    int Lvl_Horn_Earn = 0;          // coins from horn bonuses in this drive
    int Lvl_Total_Earning = 0;      // total coins of this drive
    int Lvl_Wiper_Earn = 0;         // coins from wiper bonuses in this drive
    int NXT_speedLimit = 50;        // maximum speed of the next scheduled section
    int NXT_speedLimit_Min = 0;     // minimum speed of the next scheduled section
    int NXT_speed_AT_KM = 0;        // distance mark where the next limits apply
    std::string newStationName;     // station name of the last unrecognised track trigger
    std::string fromStationName;    // departure station of the route
    std::string toStationName;      // destination station of the route
    std::string failReason;         // why the drive failed (rules/FailReasons.h)
    std::string msgDisplay;         // text of the HUD message banner
    std::string totalTimeDisplay;   // the level's target time, "05:58"
    int drivePhase = 0;             // driving/DriveOutcome's DrivePhase; DriveOutcome alone writes it
    bool demoRide = false;          // this drive is the route screen's demo and books nothing
    bool demoRideAsked = false;     // the demo button was pressed; the next drive takes it
    int walletAtDriveBegin = -1;    // the wallet as this drive began (-1: no drive yet)
    std::string gameURL = AppInfo{}.storePageAddress();  // the game's page in the app store

    // ---- the drive's counters that outlive a scene (driving and movement behaviours) ----
    int SavePoint = 0;            // TrainScript: waypoint a resumed drive continues from
    int Total_Time = 0;           // GamePlayManager: the drive clock in seconds, after every tick
    float Train_Slider_Val = 0;   // GamePlayManager: throttle in percent of the slider's maximum
    int NextStation = 0;          // Station_Distance_Count: index of the station measured toward
    int TotalStation = 0;         // Station_Distance_Count: number of stations
    float Current_Dist_KM = 0;    // Station_Distance_Count: km driven so far
    float TOTAL_Dist = 0;         // Station_Distance_Count: route length, the sum of the legs
    int wiper_start = 0;          // Wiper_On_Off: 1 while the wipers run

    // ---- the menus' choices that outlive a screen (economy behaviours) ----
    int inventoryTrain = 1;       // Route_Select_Inventory::TRAIN_INDEX: the chosen train type 1..4
    int routeKm = 0;              // Route_Select_Inventory::Total_Route_KM: the chosen route's km
    int shopTrain = 1;            // Engine_UPGRADE::TRAIN_INDEX: the train the shop shows, 1..4

    TurnWindows turnWindows;      // the junction windows (GeneralFunctions names them)
};

// The one instance. The old static names bind to its fields at compile time, so they are valid
// before any dynamic initialisation runs.
inline GameState gameState;


// The turn window of a junction trigger's name, or null (TurnWindows::find).
inline bool* turnWindow(std::string_view triggerName) { return gameState.turnWindows.find(triggerName); }

}  // namespace tsim
