#include "economy/LevelProgress.h"

#include "platform/store/PrefStore.h"
#include "rules/RouteTable.h"
#include "state/PrefKeys.h"

namespace tsim::levelProgress {

bool open(int level) { return level >= 0 && level <= PrefStore::GetInt(keys::UnlockedLevel); }

bool done(int level) {
    return level >= 0 && level < rules::kLevelCount && PrefStore::GetInt(keys::levelDone(level)) != 0;
}

}  // namespace tsim::levelProgress
