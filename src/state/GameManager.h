#pragma once
// The names of the shared game state that every behaviour reads and writes directly and polls
// (no accessors, no change notices), and thin operations over the saved data. Never
// instantiated; the fields live in the one GameState (state/GameState.h).
#include <string>

#include "platform/device/AppInfo.h"
#include "state/GameState.h"

namespace tsim {

class GameManager {
public:
    GameManager() = delete;

    // Read-only here: driving/DriveOutcome alone writes where a drive stands.
    static inline const bool& isGameOver = gameState.isGameOver;
    static inline bool& isGamePause = gameState.isGamePause;
    static inline bool& isTrainStop = gameState.isTrainStop;
    static inline const bool& isGameCompleted = gameState.isGameCompleted;
    static inline bool& isFirstRightTurn = gameState.isFirstRightTurn;
    static inline bool& isSecondRightTurn = gameState.isSecondRightTurn;
    static inline bool& isThridRightTurn = gameState.isThridRightTurn;
    static inline bool& isFourthRightTurn = gameState.isFourthRightTurn;
    static inline bool& isFirstLeftTurn = gameState.isFirstLeftTurn;
    static inline bool& isSecondLeftTurn = gameState.isSecondLeftTurn;
    static inline bool& isThirdLeftTurn = gameState.isThirdLeftTurn;
    static inline bool& isFourthLeftTurn = gameState.isFourthLeftTurn;
    static inline int& speed = gameState.speed;
    static inline int& levelNo = gameState.levelNo;
    static inline int& speedLimit = gameState.speedLimit;
    static inline int& speedLimit_Min = gameState.speedLimit_Min;
    static inline int& totalStartion = gameState.totalStartion;
    static inline int& totalSignal = gameState.totalSignal;
    static inline int& accuracy = gameState.accuracy;
    static inline int& Lvl_XP = gameState.Lvl_XP;
    static inline int& totalHorn_Wiper = gameState.totalHorn_Wiper;
    static inline int& Lvl_Acc_Earn = gameState.Lvl_Acc_Earn;
    static inline int& Lvl_Horn_Earn = gameState.Lvl_Horn_Earn;
    static inline int& Lvl_Total_Earning = gameState.Lvl_Total_Earning;
    static inline int& Lvl_Wiper_Earn = gameState.Lvl_Wiper_Earn;
    static inline int& NXT_speedLimit = gameState.NXT_speedLimit;
    static inline int& NXT_speedLimit_Min = gameState.NXT_speedLimit_Min;
    static inline int& NXT_speed_AT_KM = gameState.NXT_speed_AT_KM;
    static inline std::string& newStationName = gameState.newStationName;
    static inline std::string& fromStationName = gameState.fromStationName;
    static inline std::string& toStationName = gameState.toStationName;
    static inline std::string& failReason = gameState.failReason;
    static inline std::string& msgDisplay = gameState.msgDisplay;
    static inline std::string& totalTimeDisplay = gameState.totalTimeDisplay;
    static inline std::string& gameURL = gameState.gameURL;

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
