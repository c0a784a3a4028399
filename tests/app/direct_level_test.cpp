#include "app/DirectLevel.h"

#include <gtest/gtest.h>

#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"
#include "rules/Inventory.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class DirectLevelTest : public ::testing::Test {
protected:
    ~DirectLevelTest() override {
        PrefStore::useMemory();
        resetGameState();
    }
    // A finished game: every level done, a big wallet, the last drive's fuel and level saved.
    void saveAFinishedGame() {
        ASSERT_TRUE(PrefStore::openFile(path));
        PrefStore::SetInt(keys::FIRST_TIME_INVENTORY, 100);
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 97110);
        PrefStore::SetInt(keys::LAST_FUEL_VALUE, 9000);
        PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, 11);
        PrefStore::SetInt(keys::UnlockedLevel, 11);
        PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
        ASSERT_TRUE(PrefStore::commit());
    }

    test::TestWorld world;  // captures the log
    test::TempDir dir;
    std::string path = dir.file("prefs.sqlite");
};

TEST_F(DirectLevelTest, OnASavedGameTheDrivePlaysOnAThrowawayStoreThatPaidItsFuelAndSaysSo) {
    saveAFinishedGame();
    const std::string notice = prepareDirectLevel(0, false);
    EXPECT_EQ(notice, "Level 1 started directly: this drive is not saved");

    // The drive's store: level 0 chosen and its own fuel paid, so the payout is level 0's.
    EXPECT_EQ(GameManager::levelNo, 0);
    EXPECT_EQ(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK), 1);
    const int fuel = PrefStore::GetInt(keys::LAST_FUEL_VALUE);
    EXPECT_GT(fuel, 0);
    EXPECT_LT(fuel, 9000);
    EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), rules::kFirstRunWallet - fuel);

    // The saved game is as it was.
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), 97110);
    EXPECT_EQ(PrefStore::GetInt(keys::LAST_FUEL_VALUE), 9000);
    EXPECT_EQ(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 11);
}

TEST_F(DirectLevelTest, OnAFreshInstallTheDrivePlaysOnTheSavedStoreWithoutANotice) {
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(prepareDirectLevel(3, false), "");
    ASSERT_TRUE(PrefStore::commit());
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 3);
    EXPECT_EQ(PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK), 1);
}

}  // namespace
}  // namespace tsim
