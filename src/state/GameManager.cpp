/*
 * Reads and writes saved settings and progress straight through PrefStore, keeping no copy in
 * memory. Only the store page address goes into the shared state, through the gameURL reference.
 */
#include "state/GameManager.h"

#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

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
