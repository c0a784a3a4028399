#pragma once
// The shared state of the game: the level being played and the drive in progress. Never
// instantiated; every behaviour reads and writes these fields directly and polls them, so
// there are no accessors and no change notices. Loading a scene does not reset them: whoever
// starts something resets the fields it needs. The operations are thin wrappers over the
// saved data.
#include <string>

#include "platform/device/AppInfo.h"

namespace tsim {

class GameManager {
public:
    GameManager() = delete;

    static bool isGameOver;         // the drive has ended: followers and drive timers stop
    static bool isGamePause;        // never set; stays false
    static bool isTrainStop;        // the train stands in a station stop zone
    static bool isGameCompleted;    // the train passed the route's end trigger
    static bool isFirstRightTurn;   // turn flags: which junctions of the route were taken
    static bool isSecondRightTurn;
    static bool isThridRightTurn;
    static bool isFourthRightTurn;
    static bool isFirstLeftTurn;
    static bool isSecondLeftTurn;
    static bool isThirdLeftTurn;
    static bool isFourthLeftTurn;   // only cleared and restored, never set true
    static int speed;               // current speed, as on the speed display
    static int levelNo;             // level being played, 0 to 11
    static int speedLimit;          // maximum speed of the current section
    static int speedLimit_Min;      // minimum speed of the current section
    static int totalStartion;       // stations on the level's route
    static int totalSignal;         // signals on the level's route
    static int accuracy;            // driving accuracy in percent
    static int Lvl_XP;              // experience points of this drive
    static int totalHorn_Wiper;     // horn and wiper bonus points on the route
    static int Lvl_Acc_Earn;        // coins for accuracy in this drive
    static int Lvl_Horn_Earn;       // coins from horn bonuses in this drive
    static int Lvl_Total_Earning;   // total coins of this drive
    static int Lvl_Wiper_Earn;      // coins from wiper bonuses in this drive
    static int NXT_speedLimit;      // maximum speed of the next scheduled section
    static int NXT_speedLimit_Min;  // minimum speed of the next scheduled section
    static int NXT_speed_AT_KM;     // distance mark where the next limits apply
    static std::string newStationName;    // station name of the last unrecognised track trigger
    static std::string fromStationName;   // departure station of the route
    static std::string toStationName;     // destination station of the route
    static std::string failReason;        // why the drive failed ("Signal Missed", "Train Crash", "Station Missed")
    static std::string msgDisplay;        // text of the HUD message banner
    static std::string totalTimeDisplay;  // the level's target time, "05:58"
    static std::string gameURL;           // the game's page in the app store

    // ---- operations over the saved data ----
    static bool isFirstTimeRun();                       // "FirstTimeRun" is 0
    static void setFirstTimeRun();                      // writes 1 unless already recorded
    static int getLevelUnlocked();                      // "UnlockedLevel"
    static void setLevelUnlocked(int val);
    static int getStarCalculate(int lvlNo);             // "levelNo<lvlNo>totalStar"
    static void setStarCalculate(int lvlNo, int star);
    static bool isMusicOnOff();                         // true = music on ("MusicOnOff" is 0)
    static void setMusicOnOff(int val);                 // 0 = on, 1 = off
    static bool isSoundOnOff();                         // true = sound effects on ("SoundOnOff" is 0)
    static void setSoundOnOff(int val);                 // 0 = on, 1 = off

    // ---- the store page ----
    // gameURL := the store page of the application the settings describe; called once at start-up.
    static void configureStorePage(const AppInfo& app);

    // Every field back to its process-start value (tests).
    static void resetToInitialValues();
};

}  // namespace tsim
