#pragma once
// The names of the shared game state that every behaviour reads and writes directly and polls
// (no accessors, no change notices), and thin operations over the saved data. Never
// instantiated; the fields live in the one GameState (state/GameState.h).
#include <string>

#include "platform/device/AppInfo.h"

namespace tsim {

class GameManager {
public:
    GameManager() = delete;

    // Read-only here: driving/DriveOutcome alone writes where a drive stands.
    static const bool& isGameOver;
    static bool& isGamePause;
    static bool& isTrainStop;
    static const bool& isGameCompleted;
    static bool& isFirstRightTurn;
    static bool& isSecondRightTurn;
    static bool& isThridRightTurn;
    static bool& isFourthRightTurn;
    static bool& isFirstLeftTurn;
    static bool& isSecondLeftTurn;
    static bool& isThirdLeftTurn;
    static bool& isFourthLeftTurn;
    static int& speed;
    static int& levelNo;
    static int& speedLimit;
    static int& speedLimit_Min;
    static int& totalStartion;
    static int& totalSignal;
    static int& accuracy;
    static int& Lvl_XP;
    static int& totalHorn_Wiper;
    static int& Lvl_Acc_Earn;
    static int& Lvl_Horn_Earn;
    static int& Lvl_Total_Earning;
    static int& Lvl_Wiper_Earn;
    static int& NXT_speedLimit;
    static int& NXT_speedLimit_Min;
    static int& NXT_speed_AT_KM;
    static std::string& newStationName;
    static std::string& fromStationName;
    static std::string& toStationName;
    static std::string& failReason;
    static std::string& msgDisplay;
    static std::string& totalTimeDisplay;
    static std::string& gameURL;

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

};

}  // namespace tsim
