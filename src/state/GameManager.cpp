#include "state/GameManager.h"

#include "platform/store/PrefStore.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
const bool& GameManager::isGameOver = gameState.isGameOver;
bool& GameManager::isGamePause = gameState.isGamePause;
bool& GameManager::isTrainStop = gameState.isTrainStop;
const bool& GameManager::isGameCompleted = gameState.isGameCompleted;
bool& GameManager::isFirstRightTurn = gameState.isFirstRightTurn;
bool& GameManager::isSecondRightTurn = gameState.isSecondRightTurn;
bool& GameManager::isThridRightTurn = gameState.isThridRightTurn;
bool& GameManager::isFourthRightTurn = gameState.isFourthRightTurn;
bool& GameManager::isFirstLeftTurn = gameState.isFirstLeftTurn;
bool& GameManager::isSecondLeftTurn = gameState.isSecondLeftTurn;
bool& GameManager::isThirdLeftTurn = gameState.isThirdLeftTurn;
bool& GameManager::isFourthLeftTurn = gameState.isFourthLeftTurn;
int& GameManager::speed = gameState.speed;
int& GameManager::levelNo = gameState.levelNo;
int& GameManager::speedLimit = gameState.speedLimit;
int& GameManager::speedLimit_Min = gameState.speedLimit_Min;
int& GameManager::totalStartion = gameState.totalStartion;
int& GameManager::totalSignal = gameState.totalSignal;
int& GameManager::accuracy = gameState.accuracy;
int& GameManager::Lvl_XP = gameState.Lvl_XP;
int& GameManager::totalHorn_Wiper = gameState.totalHorn_Wiper;
int& GameManager::Lvl_Acc_Earn = gameState.Lvl_Acc_Earn;
int& GameManager::Lvl_Horn_Earn = gameState.Lvl_Horn_Earn;
int& GameManager::Lvl_Total_Earning = gameState.Lvl_Total_Earning;
int& GameManager::Lvl_Wiper_Earn = gameState.Lvl_Wiper_Earn;
int& GameManager::NXT_speedLimit = gameState.NXT_speedLimit;
int& GameManager::NXT_speedLimit_Min = gameState.NXT_speedLimit_Min;
int& GameManager::NXT_speed_AT_KM = gameState.NXT_speed_AT_KM;
std::string& GameManager::newStationName = gameState.newStationName;
std::string& GameManager::fromStationName = gameState.fromStationName;
std::string& GameManager::toStationName = gameState.toStationName;
std::string& GameManager::failReason = gameState.failReason;
std::string& GameManager::msgDisplay = gameState.msgDisplay;
std::string& GameManager::totalTimeDisplay = gameState.totalTimeDisplay;
std::string& GameManager::gameURL = gameState.gameURL;

void GameManager::configureStorePage(const AppInfo& app) { gameURL = app.storePageAddress(); }

bool GameManager::isFirstTimeRun() { return PrefStore::GetInt(keys::FirstTimeRun) == 0; }

void GameManager::setFirstTimeRun() {
    // Only a stored 0 is replaced, so another non-zero marker stays as it is.
    if (isFirstTimeRun()) PrefStore::SetInt(keys::FirstTimeRun, 1);
}

int GameManager::getLevelUnlocked() { return PrefStore::GetInt(keys::UnlockedLevel); }
void GameManager::setLevelUnlocked(int val) { PrefStore::SetInt(keys::UnlockedLevel, val); }

int GameManager::getStarCalculate(int lvlNo) { return PrefStore::GetInt(keys::levelTotalStar(lvlNo)); }
void GameManager::setStarCalculate(int lvlNo, int star) { PrefStore::SetInt(keys::levelTotalStar(lvlNo), star); }

// The stored value is inverted: after setMusicOnOff(1) this returns false.
bool GameManager::isMusicOnOff() { return PrefStore::GetInt(keys::MusicOnOff) == 0; }
void GameManager::setMusicOnOff(int val) { PrefStore::SetInt(keys::MusicOnOff, val); }

bool GameManager::isSoundOnOff() { return PrefStore::GetInt(keys::SoundOnOff) == 0; }
void GameManager::setSoundOnOff(int val) { PrefStore::SetInt(keys::SoundOnOff, val); }

}  // namespace tsim
