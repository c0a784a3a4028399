// The limits of the keys that pay out follow what the game can produce, and no write of the game
// ever leaves a limit that the next load would have to enforce.
#include <gtest/gtest.h>

#include <climits>

#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefStore.h"
#include "rules/Inventory.h"
#include "rules/Ledger.h"
#include "rules/LedgerCheck.h"
#include "state/PrefKeys.h"
#include "state/SavedValueLimits.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

class SavedValueLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ledger::install();
        SavedValueLimits::install();
        memory = &PrefStore::useMemory();
    }
    void TearDown() override {
        PrefStore::setLimits({});
        PrefStore::setRepairListener(nullptr);
        PrefStore::useMemory();
    }
    TestWorld world;
    MemoryPrefBackend* memory = nullptr;
};

// A value play could never have saved, in a key that pays: check flags it, and the game, opening
// it, keeps only what play could have produced.
TEST_F(SavedValueLimitsTest, AValueThatWouldMintCoinsIsFlaggedAndBroughtDownToWhatPlayProduces) {
    const struct {
        IntKey key;
        int hostile;
        int most;  // what play can produce at most
    } cases[] = {
        {keys::WHEEL_PRIZE_OWED, 1'000'000'000, 2000},  // the wheel's best sector
        {keys::DAILY_REWARD_OWED, 1'000'000'000, 3500},  // the seventh day of the calendar
        {keys::LAST_FUEL_VALUE, 10'000'000, 24000},      // every coach on a route of 200 km
        {keys::Total_Borrow_Money, 1'000'000'000, rules::kBankLimit},
        {keys::TOTAL_SPIN, 1'000'000'000, 3 + 20 + SavedValueLimits::kVideoSpinsHeld},  // first run, ranks, videos
    };
    for (const auto& c : cases) {
        const CheckReport report = checkSavedData({{c.key, int32_t{c.hostile}}});
        bool flagged = false;
        for (const CheckProblem& p : report.problems) flagged = flagged || p.key == c.key;
        EXPECT_TRUE(flagged) << c.key;
        EXPECT_TRUE(checkSavedData({{c.key, int32_t{c.most}}}).problems.empty()) << c.key;

        std::string error;
        memory->commit({{c.key, int32_t{c.hostile}}}, error);
        ASSERT_TRUE(PrefStore::reopen());
        EXPECT_EQ(PrefStore::GetInt(c.key), c.most) << c.key;
    }
}

TEST_F(SavedValueLimitsTest, AWriteBeyondALimitKeepsWhatTheNextLoadKeepsSoNothingIsTakenAway) {
    const struct {
        IntKey key;
        int written, kept;
    } cases[] = {
        {keys::trainQuestTotalDriveSec(1), INT_MAX, 1'000'000'000},
        {keys::Total_Borrow_Money, 150000, rules::kBankLimit},
        {keys::SELECTED_TRAIN, 7, 4},
    };
    for (const auto& c : cases) {
        PrefStore::SetInt(c.key, c.written);
        EXPECT_EQ(PrefStore::GetInt(c.key), c.kept) << c.key;
        ASSERT_TRUE(PrefStore::commit());
        world.warnings.clear();
        ASSERT_TRUE(PrefStore::reopen());
        EXPECT_EQ(PrefStore::GetInt(c.key), c.kept) << c.key;
    }
    EXPECT_TRUE(world.warnings.empty()) << "the load had nothing left to replace";
}

TEST_F(SavedValueLimitsTest, ACreditAtTheWalletsLimitBooksOnlyWhatItMoved) {
    ASSERT_TRUE(Ledger::apply(Ledger::settingWallet(LedgerKind::FirstRun, 999'999'000)));
    PrefStore::SetInt(keys::WHEEL_PRIZE_OWED, 2000);
    ASSERT_TRUE(Ledger::payOwed(LedgerKind::Wheel, keys::WHEEL_PRIZE_OWED));
    EXPECT_EQ(Ledger::wallet(), 1'000'000'000);
    EXPECT_EQ(Ledger::books().balance(), Ledger::wallet());
    ASSERT_TRUE(PrefStore::commit());
    ASSERT_TRUE(PrefStore::reopen());
    EXPECT_EQ(Ledger::wallet(), 1'000'000'000);
    EXPECT_TRUE(checkSavedData(PrefStore::entries()).problems.empty());
}

}  // namespace
}  // namespace tsim::test
