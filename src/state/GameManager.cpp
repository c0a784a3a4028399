#include "state/GameManager.h"

#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

// Process-start values; resetToInitialValues below must match them.
bool GameManager::isGameOver = false;
bool GameManager::isGamePause = false;
bool GameManager::isTrainStop = false;
bool GameManager::isGameCompleted = false;
bool GameManager::isFirstRightTurn = false;
bool GameManager::isSecondRightTurn = false;
bool GameManager::isThridRightTurn = false;
bool GameManager::isFourthRightTurn = false;
bool GameManager::isFirstLeftTurn = false;
bool GameManager::isSecondLeftTurn = false;
bool GameManager::isThirdLeftTurn = false;
bool GameManager::isFourthLeftTurn = false;
int GameManager::speed = 0;
int GameManager::levelNo = 0;
int GameManager::speedLimit = 50;
int GameManager::speedLimit_Min = 0;
int GameManager::totalStartion = 50;
int GameManager::totalSignal = 0;
int GameManager::accuracy = 0;
int GameManager::Lvl_XP = 0;
int GameManager::totalHorn_Wiper = 0;
int GameManager::Lvl_Acc_Earn = 0;
int GameManager::Lvl_Horn_Earn = 0;
int GameManager::Lvl_Total_Earning = 0;
int GameManager::Lvl_Wiper_Earn = 0;
int GameManager::NXT_speedLimit = 50;
int GameManager::NXT_speedLimit_Min = 0;
int GameManager::NXT_speed_AT_KM = 0;
std::string GameManager::newStationName;
std::string GameManager::fromStationName;
std::string GameManager::toStationName;
std::string GameManager::failReason;
std::string GameManager::msgDisplay;
std::string GameManager::totalTimeDisplay;
std::string GameManager::gameURL = AppInfo{}.storePageAddress();

void GameManager::resetToInitialValues() {
    isGameOver = isGamePause = isTrainStop = isGameCompleted = false;
    isFirstRightTurn = isSecondRightTurn = isThridRightTurn = isFourthRightTurn = false;
    isFirstLeftTurn = isSecondLeftTurn = isThirdLeftTurn = isFourthLeftTurn = false;
    speed = levelNo = 0;
    speedLimit = 50;
    speedLimit_Min = 0;
    totalStartion = 50;
    totalSignal = accuracy = Lvl_XP = totalHorn_Wiper = 0;
    Lvl_Acc_Earn = Lvl_Horn_Earn = Lvl_Total_Earning = Lvl_Wiper_Earn = 0;
    NXT_speedLimit = 50;
    NXT_speedLimit_Min = NXT_speed_AT_KM = 0;
    newStationName.clear();
    fromStationName.clear();
    toStationName.clear();
    failReason.clear();
    msgDisplay.clear();
    totalTimeDisplay.clear();
    gameURL = AppInfo{}.storePageAddress();
}

void GameManager::configureStorePage(const AppInfo& app) { gameURL = app.storePageAddress(); }

bool GameManager::isFirstTimeRun() { return PrefStore::GetInt(keys::FirstTimeRun) == 0; }

void GameManager::setFirstTimeRun() {
    if (isFirstTimeRun()) PrefStore::SetInt(keys::FirstTimeRun, 1);
}

int GameManager::getLevelUnlocked() { return PrefStore::GetInt(keys::UnlockedLevel); }
void GameManager::setLevelUnlocked(int val) { PrefStore::SetInt(keys::UnlockedLevel, val); }

int GameManager::getStarCalculate(int lvlNo) { return PrefStore::GetInt(keys::levelTotalStar(lvlNo)); }
void GameManager::setStarCalculate(int lvlNo, int star) { PrefStore::SetInt(keys::levelTotalStar(lvlNo), star); }

bool GameManager::isMusicOnOff() { return PrefStore::GetInt(keys::MusicOnOff) == 0; }
void GameManager::setMusicOnOff(int val) { PrefStore::SetInt(keys::MusicOnOff, val); }

bool GameManager::isSoundOnOff() { return PrefStore::GetInt(keys::SoundOnOff) == 0; }
void GameManager::setSoundOnOff(int val) { PrefStore::SetInt(keys::SoundOnOff, val); }

}  // namespace tsim
