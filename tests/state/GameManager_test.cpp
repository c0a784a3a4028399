#include <gtest/gtest.h>

#include <vector>

#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefStore.h"
#include "state/GameManager.h"
#include "state/ResetGameState.h"

namespace tsim {
namespace {

// The number and flag fields as this process started with them. The state is defined (and so
// initialised) before this file's own statics, so reading it here is safe.
std::vector<int> numbersAndFlags() {
    using G = GameManager;
    // Flags promote to int, so one vector comparison covers them together with the numbers. The
    // list is kept by hand: a field left out here is not compared after a reset, and a float field
    // would not compile inside these braces.
    return {G::isGameOver, G::isGamePause, G::isTrainStop, G::isGameCompleted, G::isFirstRightTurn,
            G::isSecondRightTurn, G::isThridRightTurn, G::isFourthRightTurn, G::isFirstLeftTurn,
            G::isSecondLeftTurn, G::isThirdLeftTurn, G::isFourthLeftTurn, G::speed, G::levelNo,
            G::speedLimit, G::speedLimit_Min, G::totalStartion, G::totalSignal, G::accuracy, G::Lvl_XP,
            G::totalHorn_Wiper, G::Lvl_Acc_Earn, G::Lvl_Horn_Earn, G::Lvl_Total_Earning, G::Lvl_Wiper_Earn,
            G::NXT_speedLimit, G::NXT_speedLimit_Min, G::NXT_speed_AT_KM};
}
// Filled during static initialisation, before a test body or resetGameState has run, so it is a
// reference that does not depend on the reset it is later compared with.
const std::vector<int> kAtProcessStart = numbersAndFlags();

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        memory = &PrefStore::useMemory();
        resetGameState();
    }
    // Store and fields are process-wide, so values written by a test would otherwise reach later
    // tests in the same program that do not use this fixture.
    void TearDown() override {
        PrefStore::useMemory();
        resetGameState();
    }
    MemoryPrefBackend* memory = nullptr;
};

TEST_F(GameManagerTest, AFirstLaunchWithAnEmptyStoreReadsAsFreshAndEverythingOn) {
    EXPECT_TRUE(GameManager::isFirstTimeRun());
    EXPECT_TRUE(GameManager::isMusicOnOff());
    EXPECT_TRUE(GameManager::isSoundOnOff());
    EXPECT_EQ(GameManager::getLevelUnlocked(), 0);
    for (int level = 0; level < 12; ++level) EXPECT_EQ(GameManager::getStarCalculate(level), 0) << level;
    EXPECT_TRUE(PrefStore::entries().empty()) << "reading writes nothing";
}

TEST_F(GameManagerTest, FirstTimeRunIsRecordedOnlyOnce) {
    GameManager::setFirstTimeRun();
    EXPECT_FALSE(GameManager::isFirstTimeRun());
    EXPECT_EQ(PrefStore::Named::GetInt("FirstTimeRun"), 1);
    ASSERT_TRUE(PrefStore::commit());

    GameManager::setFirstTimeRun();
    EXPECT_EQ(PrefStore::pendingChanges(), 0u) << "the second call must not write";
    EXPECT_EQ(PrefStore::Named::GetInt("FirstTimeRun"), 1);
}

TEST_F(GameManagerTest, AnyNonZeroFirstTimeRunCountsAsRecorded) {
    PrefStore::Named::SetInt("FirstTimeRun", 100);
    EXPECT_FALSE(GameManager::isFirstTimeRun());
    GameManager::setFirstTimeRun();
    EXPECT_EQ(PrefStore::Named::GetInt("FirstTimeRun"), 100);
}

TEST_F(GameManagerTest, AccessorsReadAndWriteTheirKeys) {
    GameManager::setLevelUnlocked(9);
    EXPECT_EQ(PrefStore::Named::GetInt("UnlockedLevel"), 9);
    PrefStore::Named::SetInt("UnlockedLevel", 4);
    EXPECT_EQ(GameManager::getLevelUnlocked(), 4);

    GameManager::setStarCalculate(11, 3);
    EXPECT_EQ(PrefStore::Named::GetInt("levelNo11totalStar"), 3);
    EXPECT_EQ(GameManager::getStarCalculate(11), 3);
    EXPECT_EQ(GameManager::getStarCalculate(1), 0) << "level 1 is not level 11";
}

TEST_F(GameManagerTest, AudioSwitchesStoreZeroForOnAndOneForOff) {
    const struct {
        int stored;
        bool on;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        GameManager::setMusicOnOff(c.stored);
        GameManager::setSoundOnOff(c.stored);
        EXPECT_EQ(PrefStore::Named::GetInt("MusicOnOff"), c.stored);
        EXPECT_EQ(PrefStore::Named::GetInt("SoundOnOff"), c.stored);
        EXPECT_EQ(GameManager::isMusicOnOff(), c.on) << c.stored;
        EXPECT_EQ(GameManager::isSoundOnOff(), c.on) << c.stored;
    }
    GameManager::setMusicOnOff(1);
    GameManager::setSoundOnOff(0);
    EXPECT_FALSE(GameManager::isMusicOnOff()) << "the switches are independent";
    EXPECT_TRUE(GameManager::isSoundOnOff());
}

TEST_F(GameManagerTest, FieldsStartAtTheirInitialValues) {
    EXPECT_EQ(GameManager::speedLimit, 50);
    EXPECT_EQ(GameManager::NXT_speedLimit, 50);
    EXPECT_EQ(GameManager::totalStartion, 50);
    EXPECT_EQ(GameManager::speed, 0);
    EXPECT_EQ(GameManager::speedLimit_Min, 0);
    EXPECT_EQ(GameManager::accuracy, 0);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_FALSE(GameManager::isThridRightTurn);
    EXPECT_EQ(GameManager::failReason, "");
    EXPECT_EQ(GameManager::gameURL, AppInfo{}.storePageAddress());
    EXPECT_EQ(numbersAndFlags(), kAtProcessStart) << "the reset must give the process-start values";
}

TEST_F(GameManagerTest, FieldsKeepTheirLastValueUntilSomeoneResetsThem) {
    GameManager::failReason = "Signal Missed";
    GameManager::speedLimit = 80;
    GameManager::isFirstLeftTurn = true;
    GameManager::levelNo = 3;
    // A second level loaded in the same process: switching the store or stepping frames does
    // not touch the state.
    PrefStore::useMemory();
    EXPECT_EQ(GameManager::failReason, "Signal Missed");
    EXPECT_EQ(GameManager::speedLimit, 80);
    EXPECT_TRUE(GameManager::isFirstLeftTurn);
    EXPECT_EQ(GameManager::levelNo, 3);

    resetGameState();
    EXPECT_EQ(GameManager::failReason, "");
    EXPECT_EQ(GameManager::speedLimit, 50);
    EXPECT_FALSE(GameManager::isFirstLeftTurn);
    EXPECT_EQ(GameManager::levelNo, 0);
}

TEST_F(GameManagerTest, TheStorePageIsTheBaseThenIdThenTheIdentifier) {
    AppInfo app;
    app.storePageBase = "https://store.example/app?";
    app.identifier = "org.example.trains";
    // This changes a process-wide field; the reset in TearDown puts the default address back for
    // later tests.
    GameManager::configureStorePage(app);
    EXPECT_EQ(GameManager::gameURL, "https://store.example/app?id=org.example.trains");
}

}  // namespace
}  // namespace tsim
