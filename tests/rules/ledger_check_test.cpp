#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/PrefsTool.h"
#include "autopilot/Campaign.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"
#include "rules/LedgerCheck.h"
#include "state/PrefKeys.h"

namespace tsim {
namespace {

// A player's store after a few drives, every rule kept: 25000 coins at the start, 900 of fuel
// paid, a drive under way with train 2.
std::vector<PrefEntry> soundStore() {
    // The values depend on one another: 25000 - 900 = 24100 is both the wallet and the ledger sum,
    // made of two entries on a start of 0. Train 2 is owned and selected, its 3 coaches are within
    // its maximum of 8, and completed level 3 is below open level 4. Changing one value here can
    // break a rule about another.
    return {
        {keys::TOTAL_XP, int32_t{24100}},      {keys::LEDGER_START, int32_t{0}},
        {keys::LEDGER_SUM, int32_t{24100}},    {keys::LEDGER_ENTRIES, int32_t{2}},
        {keys::trainBuy(1), int32_t{1}},       {keys::trainBuy(2), int32_t{1}},
        {keys::trainCoach(2), int32_t{3}},     {keys::trainCoachMax(2), int32_t{8}},
        {keys::trainSpeedSlot(2), 2.0f},       {keys::UnlockedLevel, int32_t{4}},
        {keys::LVL_COMPLETE, int32_t{3}},      {keys::Total_Borrow_Money, int32_t{2000}},
        {keys::ROUTE_COMP_OR_NOT_CHK, int32_t{1}}, {keys::LAST_FUEL_VALUE, int32_t{900}},
        {keys::M_Coachs, int32_t{3}},          {keys::SELECTED_TRAIN, int32_t{2}},
    };
}

// The store with one key's value replaced (or added).
std::vector<PrefEntry> soundStoreWith(const std::string& key, PrefValue value) {
    std::vector<PrefEntry> entries = soundStore();
    for (PrefEntry& e : entries)
        if (e.key == key) {
            e.value = std::move(value);
            return entries;
        }
    // Reached by keys the sound store does not hold, such as the spins or the brake slot of train
    // 1.
    entries.push_back({key, std::move(value)});
    return entries;
}

// Joins the report into one text, so a failed expectation shows which rules were broken.
std::string problemsOf(const CheckReport& r) {
    std::string all;
    for (const CheckProblem& p : r.problems) all += p.line() + "\n";
    return all;
}

TEST(StoreCheck, ASoundStoreBreaksNoRule) {
    const CheckReport r = checkSavedData(soundStore());
    EXPECT_TRUE(r.problems.empty()) << problemsOf(r);
    // Compared as a whole string, so the order of the fields and the absence of spaces are part of
    // the expected format.
    EXPECT_EQ(r.summaryJson(), R"({"check":true,"problems":0,"wallet":24100,"ledgerStart":0,"ledgerSum":24100,"entries":2})");
}

TEST(StoreCheck, FindsEachBrokenRuleAndNamesTheKeyItsValueAndTheRule) {
    // The changed key and the reported key can differ, because some rules compare two values. With
    // the ledger sum at 24099 the problem is reported on the wallet, which no longer equals start
    // plus sum.
    struct Case {
        const char* name;
        std::string key;
        PrefValue value;
        std::string problemKey;  // the key the problem is reported on
        std::string rule;        // a part of its rule
    } cases[] = {
        {"a negative wallet", keys::TOTAL_XP, int32_t{-1}, keys::TOTAL_XP, "a wallet must be a whole number from 0 to"},
        {"an absurd wallet", keys::TOTAL_XP, int32_t{INT_MAX}, keys::TOTAL_XP, "a wallet must be"},
        {"a wallet that is no number", keys::TOTAL_XP, std::string("rich"), keys::TOTAL_XP, "a wallet must be"},
        {"coins the ledger never booked", keys::TOTAL_XP, int32_t{24101}, keys::TOTAL_XP, "0 + 24100 = 24100"},
        {"a ledger sum off by one", keys::LEDGER_SUM, int32_t{24099}, keys::TOTAL_XP, "start plus its entries"},
        {"coins booked with no entry", keys::LEDGER_ENTRIES, int32_t{0}, keys::LEDGER_SUM, "no entry"},
        {"more coaches than the train's maximum", keys::trainCoachMax(2), int32_t{2}, keys::trainCoach(2), "maximum of 2"},
        {"coaches above any train's", keys::trainCoach(2), int32_t{9}, keys::trainCoach(2), "from 0 to 8"},
        {"an upgrade slot above 6", keys::trainSpeedSlot(2), 7.0f, keys::trainSpeedSlot(2), "from 0 to 6"},
        {"an upgrade slot below 0", keys::trainBrakeSlot(1), -1.0f, keys::trainBrakeSlot(1), "from 0 to 6"},
        {"an upgrade slot that is NaN", keys::trainControlSlot(3), std::numeric_limits<float>::quiet_NaN(), keys::trainControlSlot(3), "from 0 to 6"},
        {"half an upgrade step", keys::trainSpeedSlot(2), 2.5f, keys::trainSpeedSlot(2), "whole steps"},
        {"an unlocked level beyond 11", keys::UnlockedLevel, int32_t{12}, keys::UnlockedLevel, "the highest open level must be a whole number from 0 to 11"},
        {"a completed level not yet open", keys::LVL_COMPLETE, int32_t{5}, keys::LVL_COMPLETE, "beyond the highest open one"},
        {"a drive under way with no fuel paid", keys::LAST_FUEL_VALUE, int32_t{0}, keys::ROUTE_COMP_OR_NOT_CHK, "no fuel paid"},
        {"a loan above the bank's limit", keys::Total_Borrow_Money, int32_t{100001}, keys::Total_Borrow_Money, "limit of 100000"},
        {"a drive with a train not owned", keys::trainBuy(2), int32_t{0}, keys::SELECTED_TRAIN, "train not owned"},
        {"negative spins", keys::TOTAL_SPIN, int32_t{-3}, keys::TOTAL_SPIN, "from 0 to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckReport r = checkSavedData(soundStoreWith(c.key, c.value));
        ASSERT_FALSE(r.problems.empty());
        // One bad value may break several rules, as a negative wallet is out of range and also
        // disagrees with the ledger. The expected problem may therefore stand anywhere in the
        // list.
        bool found = false;
        for (const CheckProblem& p : r.problems) found = found || (p.key == c.problemKey && p.rule.find(c.rule) != std::string::npos);
        EXPECT_TRUE(found) << problemsOf(r);
        EXPECT_NE(r.summaryJson().find("\"problems\":" + std::to_string(r.problems.size())), std::string::npos);
    }
}

TEST(StoreCheck, AStoreFromBeforeTheLedgerBalancesAtItsWallet) {
    // Without ledger keys the start is taken from the wallet, 777, with no entries, so the books
    // balance from the outset.
    const CheckReport r = checkSavedData({{keys::TOTAL_XP, int32_t{777}}});
    EXPECT_TRUE(r.problems.empty()) << problemsOf(r);
    EXPECT_EQ(r.books.start, 777);
    EXPECT_EQ(r.books.entries, 0);
    // Half a ledger is not one.
    EXPECT_EQ(checkSavedData({{keys::TOTAL_XP, int32_t{777}}, {keys::LEDGER_SUM, int32_t{5}}}).problems.size(), 1u);
}

// ---- the command ----

class CheckCommandTest : public ::testing::Test {
public:
    ~CheckCommandTest() override { PrefStore::useMemory(); }
    // Writes `entries` into a store file in the folder, as the game would, and closes it.
    void save(const std::vector<PrefEntry>& entries) {
        ASSERT_TRUE(PrefStore::openFile(path()));
        for (const PrefEntry& e : entries) {
            if (const int32_t* i = std::get_if<int32_t>(&e.value)) PrefStore::Named::SetInt(e.key, *i);
            else if (const float* f = std::get_if<float>(&e.value)) PrefStore::Named::SetFloat(e.key, *f);
            else PrefStore::Named::SetString(e.key, std::get<std::string>(e.value));
        }
        ASSERT_TRUE(PrefStore::commit());
        PrefStore::useMemory();
    }
    int check() {
        out.str("");
        err.str("");
        return runStoreCheck(path(), out, err);
    }
    std::string lastLine() const {
        std::string s = out.str(), line;
        std::istringstream lines(s);
        for (std::string l; std::getline(lines, l);) line = l;
        return line;
    }
    std::set<std::string> folder() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
        return names;
    }
    std::string path() const { return dir.file("prefs.sqlite"); }

    test::TempDir dir;
    std::ostringstream out, err;
};

TEST_F(CheckCommandTest, ReportsEachProblemOnALineAndTheFiguresLastAndChangesNothing) {
    save(soundStoreWith(keys::TOTAL_XP, int32_t{-40}));
    // Taken after the store was closed and before the command runs, so a difference can only come
    // from the check.
    const std::string before = test::readFile(path());
    const std::set<std::string> files = folder();
    EXPECT_EQ(check(), 1);
    EXPECT_NE(out.str().find("\"TOTAL_XP\" holds the integer -40: a wallet must be"), std::string::npos) << out.str();
    // -40 counts twice: it is below zero, and it is not the ledger's 0 + 24100.
    EXPECT_EQ(lastLine(), R"({"check":true,"problems":2,"wallet":-40,"ledgerStart":0,"ledgerSum":24100,"entries":2})") << out.str();
    EXPECT_EQ(test::readFile(path()), before);  // not even the replaced value is written back
    EXPECT_EQ(folder(), files);

    // Saves over the same file. Both lists hold the same keys, so the bad wallet is overwritten
    // and no stray entry remains.
    save(soundStore());
    EXPECT_EQ(check(), 0);
    EXPECT_EQ(lastLine(), R"({"check":true,"problems":0,"wallet":24100,"ledgerStart":0,"ledgerSum":24100,"entries":2})");
}

TEST_F(CheckCommandTest, AFileThatCannotBeReadIsExitTwoAndStaysWhereItIs) {
    // No file has been saved yet. The command must report that with 2, keeping it distinct from 1
    // for problems found, and must not create a store by opening one.
    EXPECT_EQ(check(), 2);
    EXPECT_NE(err.str().find("there is no saved-data file"), std::string::npos) << err.str();
    EXPECT_TRUE(folder().empty());  // nothing created

    test::writeFile(path(), "not a store at all, just some text that is long enough to look like a header...");
    EXPECT_EQ(check(), 2);
    EXPECT_NE(err.str().find("cannot read the saved data"), std::string::npos) << err.str();
    EXPECT_EQ(folder(), std::set<std::string>{"prefs.sqlite"});  // not moved aside
    EXPECT_EQ(out.str(), "");
}

// The bot plays all twelve levels from a fresh install; every coin it earned and spent was booked.
TEST(StoreCheck, FindsNothingInTheStoreAFinishedCampaignLeaves) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "about a minute in the optimised build; the sanitizer build leaves it to that one";
#endif
    CampaignOptions options;
    // The macro must expand to a string literal, since it is joined with the folder name at
    // compile time.
    options.contentDir = TSIM_SOURCE_DIR "/content";
    std::ostringstream out, err;
    ASSERT_EQ(Campaign::run(options, out, err), 0) << err.str();
    // The campaign leaves its results in the shared store, so they have to be read before the
    // switch back to memory below.
    const CheckReport r = checkSavedData(PrefStore::entries());
    EXPECT_TRUE(r.problems.empty()) << problemsOf(r);
    EXPECT_GT(r.books.entries, 24);  // at least a fuel and a payout per level
    // Checks the balance directly as well: the wallet has to equal the ledger's start plus its
    // booked sum.
    EXPECT_EQ(r.wallet, r.books.balance());
    PrefStore::useMemory();
}

}  // namespace
}  // namespace tsim
