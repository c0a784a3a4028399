#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefLimits.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "state/PrefKeys.h"
#include "state/SavedValueLimits.h"

namespace tsim {
namespace {

class LedgerTest : public ::testing::Test {
public:
    LedgerTest() { backend = &PrefStore::useMemory(); }
    ~LedgerTest() override {
        Ledger::setMidPurchaseHook(nullptr);
        PrefStore::setRepairListener(nullptr);
        PrefStore::setLimits({});
        PrefStore::useMemory();
    }
    // A store whose ledger has started: `coins` in the wallet, booked as one entry.
    void startWith(int coins) {
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 0);
        ASSERT_TRUE(Ledger::apply({LedgerKind::Adjustment, coins, {}}));
    }
    static std::string lastEntry() {
        const int n = Ledger::books().entries;
        return n > 0 ? PrefStore::GetString(keys::ledgerLast((n - 1) % keys::kLedgerRing)) : "";
    }
    static int keysOfTheRing() {
        int n = 0;
        for (const PrefEntry& e : PrefStore::entries()) n += e.key.rfind("LEDGER_LAST_", 0) == 0;
        return n;
    }
    MemoryPrefBackend* backend = nullptr;
};

TEST_F(LedgerTest, EachPurchaseMovesTheCoinsAndSetsItsItemsInOneEntry) {
    struct Case {
        const char* name;
        Purchase purchase;
        bool paid;
        int walletAfter;
        std::string word;
    } cases[] = {
        {"fuel starts the drive", {LedgerKind::Fuel, -900, {{keys::ROUTE_COMP_OR_NOT_CHK, 1}, {keys::LAST_FUEL_VALUE, 900}}}, true, 4100, "fuel -900"},
        {"a coach", {LedgerKind::Coach, -7000, {{keys::trainCoach(1), 3}}}, false, 5000, ""},  // costs more than the wallet holds
        {"a loan", {LedgerKind::Loan, 10000, {{keys::Total_Borrow_Money, 10000}}}, true, 15000, "loan +10000"},
        {"an upgrade", {LedgerKind::Upgrade, -1250, {{keys::trainSpeedSlot(2), 1.0f}, {keys::trainSpeed(2), 130}}}, true, 3750, "upgrade -1250"},
        {"the daily reward", {LedgerKind::Daily, 500, {{keys::ACCEPT_DAY, "Monday"}, {keys::INC_VALUE, 2}}}, true, 5500, "daily +500"},
        {"the wheel's spin", {LedgerKind::Wheel, 0, {{keys::TOTAL_SPIN, 2}}}, true, 5000, "wheel +0"},
        {"everything the wallet holds", {LedgerKind::Train, -5000, {{keys::trainBuy(3), 1}}}, true, 0, "train -5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrefStore::useMemory();
        startWith(5000);
        const LedgerBooks before = Ledger::books();
        EXPECT_EQ(Ledger::apply(c.purchase), c.paid);
        EXPECT_EQ(Ledger::wallet(), c.walletAfter);
        for (const LedgerItem& item : c.purchase.items) EXPECT_EQ(PrefStore::Named::HasKey(item.key()), c.paid) << item.key();
        const LedgerBooks after = Ledger::books();
        EXPECT_EQ(after.entries, before.entries + (c.paid ? 1 : 0));
        EXPECT_EQ(after.balance(), Ledger::wallet());
        if (c.paid) {
            EXPECT_NE(lastEntry().find(c.word + " wallet " + std::to_string(c.walletAfter)), std::string::npos) << lastEntry();
        }
    }
}

TEST_F(LedgerTest, APurchaseWhoseNeedsDoNotHoldIsRefusedSoASecondPressPaysOnce) {
    startWith(1000);
    // The last list holds the needs, values the store must show before the purchase goes ahead.
    // The first press passes and writes 1; the second finds 1 where 0 is needed and is refused.
    const Purchase repair{LedgerKind::Repair, -300, {{keys::TRAIN_REPAIR, 1}}, {{keys::TRAIN_REPAIR, 0}}};
    EXPECT_TRUE(Ledger::apply(repair));  // absent counts as 0
    EXPECT_FALSE(Ledger::apply(repair));
    EXPECT_EQ(Ledger::wallet(), 700);
    EXPECT_EQ(Ledger::books().entries, 2);
}

TEST_F(LedgerTest, AnItemThatSetsTheWalletOrTheBooksIsRefusedAndMovesNothing) {
    // The typed keys cannot name them (see below); a key named at run time still can.
    const LedgerItem named[] = {{IntKey("TOTAL_XP"), 999999},  {IntKey("LEDGER_START"), 999999},
                                {IntKey("LEDGER_SUM"), 999999}, {IntKey("LEDGER_ENTRIES"), 999999},
                                {keys::ledgerLast(3), "#1 payout +999999 wallet 999999"}};
    for (const LedgerItem& item : named) {
        SCOPED_TRACE(item.key());
        startWith(1000);
        const LedgerBooks before = Ledger::books();
        EXPECT_FALSE(Ledger::apply({LedgerKind::Train, -10, {{keys::trainBuy(2), 1}, item}}));
        EXPECT_EQ(Ledger::wallet(), 1000);
        EXPECT_EQ(Ledger::books().entries, before.entries);
        EXPECT_EQ(PrefStore::GetInt(keys::trainBuy(2)), 0);
    }
    // An item's value has its key's type, and the wallet's keys are no key an item takes.
    static_assert(!std::is_constructible_v<LedgerItem, LedgerKey, int>);
    static_assert(!std::is_constructible_v<LedgerItem, std::string, int>);
    static_assert(!std::is_constructible_v<LedgerItem, const char*, int>);
    static_assert(!std::is_constructible_v<LedgerItem, IntKey, double>);
    static_assert(!std::is_constructible_v<LedgerItem, FloatKey, std::string>);
    static_assert(!std::is_constructible_v<LedgerItem, TextKey, int>);
    // The spins and the loan are what purchases set.
    EXPECT_TRUE(Ledger::apply({LedgerKind::Wheel, 0, {{keys::TOTAL_SPIN, 2}, {keys::Total_Borrow_Money, 0}}}));
}

TEST_F(LedgerTest, AStoreWithoutALedgerStartsItAtItsWallet) {
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 4321);  // saved before the ledger existed
    EXPECT_FALSE(Ledger::books().kept);
    EXPECT_EQ(Ledger::books().balance(), 4321);
    ASSERT_TRUE(Ledger::apply({LedgerKind::Quest, 79, {}}));
    const LedgerBooks b = Ledger::books();
    EXPECT_TRUE(b.kept);
    EXPECT_EQ(b.start, 4321);
    EXPECT_EQ(b.sum, 79);
    EXPECT_EQ(b.entries, 1);
}

TEST_F(LedgerTest, AnAbsentWalletCountsAsThePurchaseSaysWhileTheBooksCountItAsNothing) {
    // The last value, 1000, is what a missing wallet is worth to this purchase. The books still
    // open at 0, so their sum takes in both parts, 1000 + 500, to match the wallet.
    ASSERT_TRUE(Ledger::apply({LedgerKind::Daily, 500, {}, {}, 1000}));
    EXPECT_EQ(Ledger::wallet(), 1500);
    EXPECT_EQ(Ledger::books().start, 0);
    EXPECT_EQ(Ledger::books().sum, 1500);
}

TEST_F(LedgerTest, AWalletAtTheIntegersEndKeepsItAndTheEntryBooksOnlyWhatMoved) {
    startWith(INT_MAX - 10);
    ASSERT_TRUE(Ledger::apply({LedgerKind::Payout, 1000, {}}));
    EXPECT_EQ(Ledger::wallet(), INT_MAX);
    EXPECT_EQ(Ledger::books().balance(), INT_MAX);
    // Without the trailing space, "payout +10" would also be found in "payout +1000", the amount
    // asked for.
    EXPECT_NE(lastEntry().find("payout +10 "), std::string::npos) << lastEntry();
}

TEST_F(LedgerTest, ANegativeWalletCountsAsEmptyAndIsCorrectedOnlyByAPurchaseThatGoesAhead) {
    startWith(800);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), -500);  // damage the store's limits never saw
    EXPECT_FALSE(Ledger::apply({LedgerKind::Wash, -1, {{keys::TRAIN_WASH, 1}}}));
    EXPECT_EQ(Ledger::wallet(), -500);
    EXPECT_EQ(Ledger::books().entries, 1);
    ASSERT_TRUE(Ledger::apply({LedgerKind::Refund, 300, {}}));
    EXPECT_EQ(Ledger::wallet(), 300);
    const LedgerBooks b = Ledger::books();
    EXPECT_EQ(b.entries, 3);  // the correction to 0, then the refund
    EXPECT_EQ(b.balance(), 300);
    EXPECT_NE(lastEntry().find("refund +300 wallet 300"), std::string::npos) << lastEntry();
}

TEST_F(LedgerTest, TheRingKeepsTheLastEntriesInAFixedSetOfKeys) {
    startWith(0);
    // Opening with 0 coins is entry 1, so video i becomes entry i + 1. With a ring of 8 the loop
    // ends at 24, which is entry #25.
    for (int i = 1; i <= 3 * keys::kLedgerRing; ++i) ASSERT_TRUE(Ledger::apply({LedgerKind::Video, i, {}}));
    EXPECT_EQ(keysOfTheRing(), keys::kLedgerRing);
    EXPECT_EQ(Ledger::books().entries, 3 * keys::kLedgerRing + 1);
    EXPECT_EQ(lastEntry().rfind("#25 video +24 ", 0), 0u) << lastEntry();
}

TEST_F(LedgerTest, AKillInsideAPurchaseLosesItWholeAndTheCommittedFrameStands) {
    startWith(2000);
    // Makes the 2000 coins the state that the reopen below returns to.
    ASSERT_TRUE(PrefStore::commit());
    int calls = 0;
    Ledger::setMidPurchaseHook([&] {
        ++calls;
        // Inside the purchase: the wallet is written, the item not yet.
        EXPECT_EQ(Ledger::wallet(), 1500);
        EXPECT_FALSE(PrefStore::HasKey(keys::TRAIN_WASH));
    });
    ASSERT_TRUE(Ledger::apply({LedgerKind::Wash, -500, {{keys::TRAIN_WASH, 1}}}));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(PrefStore::reopen());  // what a restart after a kill in this frame finds
    EXPECT_EQ(Ledger::wallet(), 2000);
    EXPECT_FALSE(PrefStore::HasKey(keys::TRAIN_WASH));
    EXPECT_EQ(Ledger::books().balance(), 2000);

    ASSERT_TRUE(Ledger::apply({LedgerKind::Wash, -500, {{keys::TRAIN_WASH, 1}}}));
    ASSERT_TRUE(PrefStore::commit());
    ASSERT_TRUE(PrefStore::reopen());
    EXPECT_EQ(Ledger::wallet(), 1500);
    EXPECT_EQ(PrefStore::GetInt(keys::TRAIN_WASH), 1);
    EXPECT_EQ(Ledger::books().balance(), 1500);
}

TEST_F(LedgerTest, AWalletTheStoreCorrectsIsBookedSoTheBooksStillBalance) {
    struct Case {
        const char* name;
        bool ledgerKept;
        PrefValue wallet;
        int corrected;
    } cases[] = {
        {"a negative wallet", true, int32_t{-5}, 0},
        {"an absurd wallet", true, int32_t{INT_MAX}, 1'000'000'000},
        {"a wallet that is no number", true, std::string("lots"), 0},
        {"a negative wallet saved before the ledger", false, int32_t{-5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPrefBackend& memory = PrefStore::useMemory();
        std::vector<PrefEntry> saved = {{keys::TOTAL_XP, c.wallet}};
        if (c.ledgerKept) saved.insert(saved.end(), {{keys::LEDGER_START, int32_t{300}}, {keys::LEDGER_SUM, int32_t{200}}, {keys::LEDGER_ENTRIES, int32_t{4}}});
        std::string error;
        // Committing straight to the backend gets the bad value in without PrefStore's setters.
        // Both installs come before the reopen, because that is when saved values are loaded and
        // corrected.
        ASSERT_TRUE(memory.commit(saved, error));
        Ledger::install();
        SavedValueLimits::install();
        ASSERT_TRUE(PrefStore::reopen());
        EXPECT_EQ(Ledger::wallet(), c.corrected);
        // The seeded books stand at 300 + 200 = 500, so a wallet corrected to 0 needs a fifth
        // entry that takes 500 off. Without a ledger the correction is entry 1.
        const LedgerBooks b = Ledger::books();
        EXPECT_EQ(b.balance(), c.corrected);
        EXPECT_EQ(b.entries, c.ledgerKept ? 5 : 1);
        EXPECT_NE(lastEntry().find("correction"), std::string::npos) << lastEntry();
        PrefStore::setLimits({});
    }
}

}  // namespace
}  // namespace tsim
