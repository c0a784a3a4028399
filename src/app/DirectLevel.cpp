#include "app/DirectLevel.h"

#include "autopilot/DriveRunner.h"
#include "frontend/Loading_Script.h"
#include "levels/ThrottleModel.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

std::string prepareDirectLevel(int level, bool freshPlayer) {
    std::string notice;
    if (PrefStore::GetInt(keys::FIRST_TIME_INVENTORY) != 0) {
        PrefStore::useMemory();
        notice = "Level " + std::to_string(level + 1) + " started directly: this drive is not saved";
    }
    DriveRunner::seedStore(level, ThrottleModel::trainOfLevel(level), freshPlayer);
    GameManager::levelNo = level;
    Loading_Script::resetDriveBeforeLevel();
    return notice;
}

}  // namespace tsim
