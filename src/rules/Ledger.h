#pragma once
// The one way the wallet ("TOTAL_XP") and what it buys change. A purchase (or a payout, a loan, a
// reward) is one value: its kind, the coins it moves and the saved items it sets. `apply` writes it
// whole in one call, so it lands in one frame's commit: no saved frame ever holds the coins taken
// without the item, or the reverse. Each applied purchase is one entry of the ledger kept beside the
// wallet: the wallet it started from, the sum and the count of the entries, and the last few
// entries as text. At every commit the wallet equals the start plus the sum (`train-sim check`
// tests it). Code outside this file never writes the wallet: scripts/check-wallet fails on it.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/PrefValue.h"
#include "platform/store/SavedKey.h"

namespace tsim {

enum class LedgerKind {
    FirstRun, Fuel, Repair, Wash, Coach, Train, Upgrade, EntryFee, Retry, Loan, Payout, Refund,
    Quest, Rank, Daily, Wheel, Timer, Video, DoubleReward, Correction, Adjustment,
};
// "fuel", "entry-fee" ...: the word an entry is written with.
const char* ledgerKindName(LedgerKind kind);

// A saved value a purchase sets or needs, named by its typed key: the value has the key's type, and
// the wallet's and the books' keys are no IntKey, so an item cannot name them.
class LedgerItem {
public:
    LedgerItem(const IntKey& key, int value) : key_(key.name()), value_(int32_t{value}) {}
    LedgerItem(const FloatKey& key, float value) : key_(key.name()), value_(value) {}
    LedgerItem(const TextKey& key, std::string value) : key_(key.name()), value_(std::move(value)) {}
    template <std::floating_point V>
    LedgerItem(const IntKey&, V) = delete;  // a fraction into an integer key is a mistake

    std::string_view key() const { return key_.view(); }
    const PrefValue& value() const { return value_; }

private:
    KeyName key_;
    PrefValue value_;
};

struct Purchase {
    Purchase(LedgerKind kind, long long coins, std::vector<LedgerItem> items = {}, std::vector<LedgerItem> needs = {},
             int walletIfUnset = 0)
        : kind(kind), coins(coins), items(std::move(items)), needs(std::move(needs)), walletIfUnset(walletIfUnset) {}

    LedgerKind kind;
    long long coins;                // the wallet's change: negative = paid by the player
    std::vector<LedgerItem> items;  // saved values set with it
    std::vector<LedgerItem> needs;  // saved values that must hold (absent = 0 or ""), or it is refused
    int walletIfUnset;              // what an absent wallet counts as (the daily reward's 1000)
};

// The ledger as saved. A store that has never kept one starts it at its wallet.
struct LedgerBooks {
    bool kept = false;  // the store holds a ledger
    int start = 0;      // the wallet the ledger started from
    int sum = 0;        // coins of every entry
    int entries = 0;
    long long balance() const { return static_cast<long long>(start) + sum; }
};

class Ledger {
public:
    Ledger() = delete;

    // Applies `p` whole: the wallet moves by its coins (kept inside the integer's range; the entry
    // records what it really moved), its items are written and one entry is recorded. Refused,
    // writing nothing, when it would take the wallet below zero or a required value does not hold.
    // A negative wallet (damaged data the store did not check) counts as empty: a purchase that
    // goes ahead books setting it so as a correction of its own first.
    static bool apply(const Purchase& p);
    // The wallet and the ledger's own keys: only the ledger writes them, and no item may name them.
    static bool ownsKey(std::string_view key);
    // A purchase that leaves the wallet at `coins`, whatever it held (the first run's wallet, a
    // tool's edit): it moves the difference.
    static Purchase settingWallet(LedgerKind kind, int coins, std::vector<LedgerItem> items = {});
    // The wallet as saved (0 when absent).
    static int wallet();
    // What is owed to the bank, as saved (0 when absent).
    static int loan();
    static LedgerBooks books();

    // The store replaced a wallet it could not use (SavedValueLimits): the change is an entry of
    // its own, so the books still balance. Connects to the store; call once at start.
    static void install();

    // Pays the coins saved under `owedKey` (a reward shown before it is paid) and clears them, in
    // one purchase; false when nothing is owed. Twice pays once.
    static bool payOwed(LedgerKind kind, const IntKey& owedKey, int walletIfUnset = 0);
    // The item that owes `coins` more under `owedKey`, on top of what is owed already (a second
    // reward shown before the first was paid adds to it).
    static LedgerItem owing(const IntKey& owedKey, int coins);

    // For fault injection: called inside every purchase after its first write and before its
    // last; nullptr for none.
    static void setMidPurchaseHook(std::function<void()> hook);
};

}  // namespace tsim
