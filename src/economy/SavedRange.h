#pragma once
// Saved values the economy screens read, brought into their sound range. A value outside it
// (a "SELECTED_TRAIN" of 7, a negative wallet) is reported once as a scene error and the nearest
// sound value is used; nothing is written back here, so a screen never stores the garbage it met.
#include <string>

#include "platform/store/SavedKey.h"

namespace tsim {

// The saved int `key` within lo..hi; `screen` names who read it in the report.
int savedInRange(const IntKey& key, int lo, int hi, const char* screen);
// A value already read, brought into lo..hi the same way; `what` names it in the report.
int soundValue(int value, int lo, int hi, const std::string& what, const char* screen);

// The common ones.
int savedTrain(const char* screen);                    // "SELECTED_TRAIN", 1..4
int savedWallet(const char* screen);                   // "TOTAL_XP", never negative
int savedUnlockedLevel(const char* screen);            // "UnlockedLevel", 0..11
int soundLevel(int levelNo, const char* screen);       // the level being chosen, 0..11
int soundTrain(int train, const char* screen);         // a train index, 1..4

}  // namespace tsim
