#include "rules/Ledger.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/PrefLimits.h"
#include "platform/store/PrefStore.h"
#include "rules/Coins.h"
#include "state/PrefKeys.h"

namespace tsim {
namespace {

constexpr std::array<std::pair<LedgerKind, const char*>, 21> kLedgerKindNames{{
    {LedgerKind::FirstRun, "first-run"}, {LedgerKind::Fuel, "fuel"},         {LedgerKind::Repair, "repair"},
    {LedgerKind::Wash, "wash"},          {LedgerKind::Coach, "coach"},       {LedgerKind::Train, "train"},
    {LedgerKind::Upgrade, "upgrade"},    {LedgerKind::EntryFee, "entry-fee"}, {LedgerKind::Retry, "retry"},
    {LedgerKind::Loan, "loan"},          {LedgerKind::Payout, "payout"},     {LedgerKind::Refund, "refund"},
    {LedgerKind::Quest, "quest"},        {LedgerKind::Rank, "rank"},         {LedgerKind::Daily, "daily"},
    {LedgerKind::Wheel, "wheel"},        {LedgerKind::Timer, "timer"},       {LedgerKind::Video, "video"},
    {LedgerKind::DoubleReward, "double-reward"}, {LedgerKind::Correction, "correction"}, {LedgerKind::Adjustment, "adjustment"},
}};

std::function<void()>& midPurchaseHook() {
    static std::function<void()> hook;
    return hook;
}

void writeLedgerItem(const LedgerItem& item) {
    if (const int32_t* i = std::get_if<int32_t>(&item.value())) PrefStore::Named::SetInt(item.key(), *i);
    else if (const float* f = std::get_if<float>(&item.value())) PrefStore::Named::SetFloat(item.key(), *f);
    else PrefStore::Named::SetString(item.key(), std::get<std::string>(item.value()));
}

// Read as the game reads it: an absent key holds 0, or "".
bool ledgerItemHolds(const LedgerItem& item) {
    if (const int32_t* i = std::get_if<int32_t>(&item.value())) return PrefStore::Named::GetInt(item.key(), 0) == *i;
    if (const float* f = std::get_if<float>(&item.value())) return PrefStore::Named::GetFloat(item.key(), 0.0f) == *f;
    return PrefStore::Named::GetString(item.key(), "") == std::get<std::string>(item.value());
}

// Adds one entry of `moved` coins to the books (started at `startWallet` when the store kept none)
// and keeps its text in the ring.
void recordEntry(LedgerKind kind, long long moved, int walletAfter, int startWallet, const std::string& note = "") {
    LedgerBooks b = Ledger::books();
    if (!b.kept) {
        b.start = startWallet;
        PrefStore::Named::SetInt(keys::LEDGER_START.name(), b.start);
    }
    const int sum = rules::clampToInt(static_cast<long long>(b.sum) + moved);
    const int number = b.entries < INT_MAX ? b.entries + 1 : INT_MAX;
    PrefStore::Named::SetInt(keys::LEDGER_SUM.name(), sum);
    std::string text = "#" + std::to_string(number) + " " + ledgerKindName(kind) + " " + (moved >= 0 ? "+" : "") +
                       std::to_string(moved) + " wallet " + std::to_string(walletAfter);
    if (!note.empty()) text += " (" + note + ")";
    PrefStore::SetString(keys::ledgerLast((number - 1) % keys::kLedgerRing), text);
    PrefStore::Named::SetInt(keys::LEDGER_ENTRIES.name(), number);
}

// The wallet was set to `now` outside any purchase (a damaged value replaced): the books take the
// step from what their entries add up to, or start at `now` when the store kept none.
void bookCorrection(int now, const std::string& note) {
    const LedgerBooks b = Ledger::books();
    recordEntry(LedgerKind::Correction, b.kept ? now - b.balance() : 0, now, now, note);
}

// The store has reported the replacement already; the books only record it.
void bookRepair(const std::string& key, const PrefValue& was, const PrefValue&) {
    if (key == keys::TOTAL_XP) bookCorrection(Ledger::wallet(), "was " + describeValue(was));
}

}  // namespace

const char* ledgerKindName(LedgerKind kind) {
    for (const auto& [k, name] : kLedgerKindNames)
        if (k == kind) return name;
    return "unknown";
}

Purchase Ledger::settingWallet(LedgerKind kind, int coins, std::vector<LedgerItem> items) {
    return {kind, static_cast<long long>(coins) - std::max(wallet(), 0), std::move(items)};
}

int Ledger::wallet() { return PrefStore::GetInt(keys::TOTAL_XP); }

int Ledger::loan() { return PrefStore::GetInt(keys::Total_Borrow_Money); }

LedgerBooks Ledger::books() {
    LedgerBooks b;
    b.kept = PrefStore::HasKey(keys::LEDGER_START);
    b.start = b.kept ? PrefStore::GetInt(keys::LEDGER_START) : wallet();
    b.sum = PrefStore::GetInt(keys::LEDGER_SUM);
    b.entries = PrefStore::GetInt(keys::LEDGER_ENTRIES);
    return b;
}

bool Ledger::ownsKey(std::string_view key) {
    return key == keys::TOTAL_XP || key == keys::LEDGER_START || key == keys::LEDGER_SUM ||
           key == keys::LEDGER_ENTRIES || key.starts_with("LEDGER_LAST_");
}

bool Ledger::apply(const Purchase& p) {
    // The wallet moves by the purchase's coins and the books by the entry: an item that set
    // either would move coins that no entry records.
    for (const LedgerItem& item : p.items)
        if (ownsKey(item.key())) {
            log::error(std::string("ledger: a ") + ledgerKindName(p.kind) + " that sets \"" + std::string(item.key()) +
                       "\" is refused; the wallet and the books change only by the purchase's coins");
            return false;
        }
    for (const LedgerItem& item : p.needs)
        if (!ledgerItemHolds(item)) return false;
    // A negative wallet (damaged data the store did not check) counts as empty, as every screen shows it.
    const long long before = PrefStore::HasKey(keys::TOTAL_XP) ? std::max(wallet(), 0) : p.walletIfUnset;
    const long long after = before + p.coins;
    if (p.coins < 0 && after < 0) return false;
    // Kept where the wallet's limit keeps it: the entry books what really moved.
    const PrefLimit* limit = PrefStore::limitOf(keys::TOTAL_XP.name());
    const int walletAfter = limit ? static_cast<int>(std::clamp<long long>(after, static_cast<long long>(limit->lo), static_cast<long long>(limit->hi)))
                                  : rules::clampToInt(after);
    if (const int negative = wallet(); negative < 0) {
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 0);
        bookCorrection(0, "was " + std::to_string(negative));
    }
    const int booked = wallet();  // the books count an absent wallet as 0

    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), walletAfter);
    if (const std::function<void()>& hook = midPurchaseHook()) hook();
    for (const LedgerItem& item : p.items) writeLedgerItem(item);
    recordEntry(p.kind, static_cast<long long>(walletAfter) - booked, walletAfter, booked);
    return true;
}

void Ledger::install() { PrefStore::setRepairListener(bookRepair); }

bool Ledger::payOwed(LedgerKind kind, const IntKey& owedKey, int walletIfUnset) {
    const int owed = PrefStore::GetInt(owedKey);
    if (owed <= 0) return false;
    return apply({kind, owed, {{owedKey, 0}}, {{owedKey, owed}}, walletIfUnset});
}

LedgerItem Ledger::owing(const IntKey& owedKey, int coins) {
    long long owed = std::max(PrefStore::GetInt(owedKey), 0) + static_cast<long long>(std::max(coins, 0));
    if (const PrefLimit* limit = PrefStore::limitOf(owedKey.name())) owed = std::min(owed, static_cast<long long>(limit->hi));
    return {owedKey, static_cast<int>(std::min<long long>(owed, INT_MAX))};
}

void Ledger::setMidPurchaseHook(std::function<void()> hook) { midPurchaseHook() = std::move(hook); }

}  // namespace tsim
