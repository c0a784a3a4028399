#pragma once
// The typed names of the saved data's keys (keys::SoundOnOff, keys::trainBuy(n)), made from their
// one declaration in state/SavedKeys.def, where each key's type, default and limits are.
#include "platform/store/SavedKey.h"

namespace tsim::keys {

inline constexpr int kLedgerRing = 8;  // the last ledger entries kept for diagnosis

#define SAVED_INT(name, absent, lo, hi) inline constexpr IntKey name{#name, absent};
#define SAVED_REAL(name, absent, lo, hi) inline constexpr FloatKey name{#name, absent};
#define SAVED_TEXT(name, longest) inline constexpr TextKey name{#name};
#define LEDGER_INT(name, lo, hi) inline constexpr LedgerKey name{#name};
#define SAVED_INTS(function, prefix, suffix, over, lo, hi) \
    inline IntKey function(int n) { return IntKey(KeyName::joined(prefix, n, suffix)); }
#define SAVED_INTS_OR(function, prefix, suffix, over, lo, hi, damaged) SAVED_INTS(function, prefix, suffix, over, lo, hi)
#define SAVED_REALS(function, prefix, suffix, over, lo, hi) \
    inline FloatKey function(int n) { return FloatKey(KeyName::joined(prefix, n, suffix)); }
#define SAVED_TEXTS(function, prefix, suffix, over, longest) \
    inline TextKey function(int n) { return TextKey(KeyName::joined(prefix, n, suffix)); }
#include "state/SavedKeys.def"
#undef SAVED_INT
#undef SAVED_REAL
#undef SAVED_TEXT
#undef LEDGER_INT
#undef SAVED_INTS
#undef SAVED_INTS_OR
#undef SAVED_REALS
#undef SAVED_TEXTS

}  // namespace tsim::keys
