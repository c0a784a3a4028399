#include "economy/SavedRange.h"

#include <algorithm>
#include <climits>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/text/NumberFormat.h"
#include "rules/Inventory.h"
#include "state/PrefKeys.h"

namespace tsim {

// Both ends are allowed: 7 in the range 1..4 becomes 4. The caller must pass lo no greater than
// hi.
int soundValue(int value, int lo, int hi, const std::string& what, const char* screen) {
    if (value >= lo && value <= hi) return value;
    const int sound = std::clamp(value, lo, hi);
    // The key leaves out the number, so different bad values of one item share one report per
    // screen.
    log::errorOnce(std::string(screen) + ": " + what,
                   std::string(screen) + ": " + what + " is " + NumberFormat::integer(value) + ", outside " +
                       NumberFormat::integer(lo) + ".." + NumberFormat::integer(hi) + "; using " +
                       NumberFormat::integer(sound));
    return sound;
}

int savedInRange(const IntKey& key, int lo, int hi, const char* screen) {
    return soundValue(PrefStore::GetInt(key), lo, hi, "saved \"" + std::string(key) + "\"", screen);
}

int savedTrain(const char* screen) { return savedInRange(keys::SELECTED_TRAIN, 1, rules::kTrainCount, screen); }
int savedWallet(const char* screen) {
    return soundValue(PrefStore::GetInt(keys::TOTAL_XP), 0, INT_MAX, "saved \"" + std::string(keys::TOTAL_XP) + "\"", screen);
}
int savedUnlockedLevel(const char* screen) {
    return savedInRange(keys::UnlockedLevel, 0, rules::kLevelCount - 1, screen);
}
int soundLevel(int levelNo, const char* screen) {
    return soundValue(levelNo, 0, rules::kLevelCount - 1, "the chosen level", screen);
}
int soundTrain(int train, const char* screen) { return soundValue(train, 1, rules::kTrainCount, "the train index", screen); }

}  // namespace tsim
