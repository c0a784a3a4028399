#include "rules/LedgerCheck.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/store/PrefLimits.h"
#include "platform/text/NumberFormat.h"
#include "rules/Inventory.h"
#include "rules/Shop.h"
#include "rules/TrainFigures.h"
#include "state/PrefKeys.h"
#include "state/SavedValueLimits.h"

namespace tsim {
namespace {

// The entries by key, read the way the game reads them.
class SavedEntries {
public:
    explicit SavedEntries(const std::vector<PrefEntry>& entries) {
        // emplace keeps the first value of a repeated key; later duplicates are ignored.
        for (const PrefEntry& e : entries) values_.emplace(e.key, e.value);
    }
    const PrefValue* find(const std::string& key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    // The integer a key holds; `def` when it is absent or holds another type.
    int integer(const std::string& key, int def = 0) const {
        const PrefValue* v = find(key);
        const int32_t* i = v ? std::get_if<int32_t>(v) : nullptr;
        return i ? *i : def;
    }
    float real(const std::string& key) const {
        const PrefValue* v = find(key);
        const float* f = v ? std::get_if<float>(v) : nullptr;
        return f ? *f : 0.0f;
    }
    bool has(const std::string& key) const { return find(key) != nullptr; }
    std::string shown(const std::string& key) const {
        const PrefValue* v = find(key);
        return v ? describeValue(*v) : "nothing";
    }

private:
    std::unordered_map<std::string, PrefValue> values_;
};

std::string limitRule(const PrefLimit& limit) {
    switch (limit.type) {
        case PrefLimit::Type::Int:
            return "must be a whole number from " + NumberFormat::general(static_cast<float>(limit.lo)) + " to " +
                   NumberFormat::integer(static_cast<int>(limit.hi));
        case PrefLimit::Type::Float:
            return "must be a number from " + NumberFormat::general(static_cast<float>(limit.lo)) + " to " +
                   NumberFormat::general(static_cast<float>(limit.hi));
        case PrefLimit::Type::String: break;
    }
    return "must be a text of at most " + std::to_string(limit.maxLength) + " bytes";
}

// Each value on its own: the sound range the game keeps it in (SavedValueLimits).
void checkRanges(const SavedEntries& s, std::vector<CheckProblem>& out) {
    for (const PrefLimit& limit : SavedValueLimits::all()) {
        const PrefValue* v = s.find(limit.key);
        // An absent key is no problem. repair serves only as a test here: a result means the value
        // would be replaced, and the replacement itself is dropped.
        if (!v || !limit.repair(*v)) continue;
        std::string rule = limitRule(limit);
        if (limit.key == keys::TOTAL_XP) rule = "a wallet " + rule;
        if (limit.key == keys::UnlockedLevel) rule = "the highest open level " + rule;
        out.push_back({limit.key, describeValue(*v), rule});
    }
}

// The books: the wallet is where the ledger's entries lead from its start.
void checkBooks(const SavedEntries& s, const LedgerBooks& b, long long wallet, std::vector<CheckProblem>& out) {
    for (const LedgerKey key : {keys::LEDGER_START, keys::LEDGER_SUM, keys::LEDGER_ENTRIES})
        if (s.has(key) && !std::holds_alternative<int32_t>(*s.find(key)))
            out.push_back({key, s.shown(key), "the ledger's figures are whole numbers"});
    if (!b.kept) {
        for (const LedgerKey key : {keys::LEDGER_SUM, keys::LEDGER_ENTRIES})
            if (s.has(key)) out.push_back({key, s.shown(key), "a ledger without its start (\"LEDGER_START\")"});
        return;
    }
    if (b.entries < 0) out.push_back({keys::LEDGER_ENTRIES, s.shown(keys::LEDGER_ENTRIES), "a count of entries is never negative"});
    if (b.entries == 0 && b.sum != 0) out.push_back({keys::LEDGER_SUM, s.shown(keys::LEDGER_SUM), "coins booked with no entry"});
    if (wallet != b.balance())
        out.push_back({keys::TOTAL_XP, s.shown(keys::TOTAL_XP),
                       "the wallet must equal the ledger's start plus its entries, " + std::to_string(b.start) + " + " +
                           std::to_string(b.sum) + " = " + std::to_string(b.balance())});
}

// The values that must agree with each other.
void checkTogether(const SavedEntries& s, std::vector<CheckProblem>& out) {
    for (int n = rules::kFirstTrain; n <= rules::kLastTrain; ++n) {
        const auto coach = keys::trainCoach(n), most = keys::trainCoachMax(n);
        if (s.has(coach) && s.has(most) && s.integer(coach) > s.integer(most))
            out.push_back({coach, s.shown(coach), "more coaches than the train's maximum of " + std::to_string(s.integer(most))});
        for (const std::string& slot : {keys::trainSpeedSlot(n), keys::trainBrakeSlot(n), keys::trainControlSlot(n)}) {
            const float v = s.real(slot);
            if (std::isfinite(v) && v >= 0 && v <= rules::kUpgradeSteps && v != std::floor(v))
                out.push_back({slot, s.shown(slot), "an upgrade slot counts whole steps"});
        }
    }
    if (s.integer(keys::Total_Borrow_Money) > rules::kBankLimit)
        out.push_back({keys::Total_Borrow_Money, s.shown(keys::Total_Borrow_Money),
                       "a loan above the bank's limit of " + std::to_string(rules::kBankLimit)});
    if (s.integer(keys::LVL_COMPLETE) > s.integer(keys::UnlockedLevel))
        out.push_back({keys::LVL_COMPLETE, s.shown(keys::LVL_COMPLETE),
                       "a level completed beyond the highest open one (" + std::to_string(s.integer(keys::UnlockedLevel)) + ")"});

    // A drive under way was paid for: its fuel is priced per coach, and its train is owned.
    if (s.integer(keys::ROUTE_COMP_OR_NOT_CHK) != 1) return;
    if (s.integer(keys::M_Coachs) > 0 && s.integer(keys::LAST_FUEL_VALUE) <= 0)
        out.push_back({keys::ROUTE_COMP_OR_NOT_CHK, s.shown(keys::ROUTE_COMP_OR_NOT_CHK),
                       "a drive under way with no fuel paid (\"LAST_FUEL_VALUE\" holds " + s.shown(keys::LAST_FUEL_VALUE) + ")"});
    const int train = s.integer(keys::SELECTED_TRAIN);
    if (rules::isTrainNumber(train) && s.integer(keys::trainBuy(train)) != 1)
        out.push_back({keys::SELECTED_TRAIN, s.shown(keys::SELECTED_TRAIN), "a drive under way with a train not owned"});
}

}  // namespace

std::string CheckReport::summaryJson() const {
    // The values written are numbers or a literal, so nothing needs escaping; the problems appear
    // only as a count.
    return "{\"check\":true,\"problems\":" + std::to_string(problems.size()) + ",\"wallet\":" + std::to_string(wallet) +
           ",\"ledgerStart\":" + std::to_string(books.start) + ",\"ledgerSum\":" + std::to_string(books.sum) +
           ",\"entries\":" + std::to_string(books.entries) + "}";
}

CheckReport checkSavedData(const std::vector<PrefEntry>& entries) {
    const SavedEntries s(entries);
    CheckReport report;
    report.wallet = s.integer(keys::TOTAL_XP);
    report.books.kept = s.has(keys::LEDGER_START);
    // A missing start falls back to the wallet, as in Ledger::books. A start of the wrong type
    // does too, so the balance test then fails only on a nonzero sum.
    report.books.start = s.integer(keys::LEDGER_START, static_cast<int>(report.wallet));
    report.books.sum = s.integer(keys::LEDGER_SUM);
    report.books.entries = s.integer(keys::LEDGER_ENTRIES);
    checkRanges(s, report.problems);
    checkBooks(s, report.books, report.wallet, report.problems);
    checkTogether(s, report.problems);
    return report;
}

}  // namespace tsim
