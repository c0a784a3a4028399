// The coin sound counts what comes into the wallet, whatever credits it.
#include <gtest/gtest.h>

#include "audio/WalletCoins.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "rules/Ledger.h"
#include "state/ResetGameState.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

class WalletCoinsTest : public ::testing::Test {
protected:
    WalletCoinsTest() {
        PrefStore::useMemory();
        resetGameState();
        Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, 1000));
        coins = world.create("WalletCoins")->AddComponent<WalletCoins>();
        world.runFor(0.5);
    }
    ~WalletCoinsTest() override {
        PrefStore::useMemory();
        resetGameState();
    }
    test::TestWorld world;
    WalletCoins* coins = nullptr;
};

TEST_F(WalletCoinsTest, CoinsLandInProportionToTheSumCreditedUpToALimit) {
    EXPECT_EQ(coins->ticksPlayed(), 0) << "the wallet the scene starts with is not counted";
    struct Case {
        LedgerKind kind;
        long long coins;
        int ticks;
    } cases[] = {
        {LedgerKind::Payout, 500, 10},    // one coin a 50
        {LedgerKind::Daily, 20, 1},       // a small sum is still heard
        {LedgerKind::Wheel, 100000, 12},  // a big one does not go on and on
        {LedgerKind::Fuel, -300, 0},      // paying out is not a coin landing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ledgerKindName(c.kind)) + " " + std::to_string(c.coins));
        const int before = coins->ticksPlayed();
        ASSERT_TRUE(Ledger::apply({c.kind, c.coins}));
        world.runFor(2);
        EXPECT_EQ(coins->ticksPlayed() - before, c.ticks);
    }
}

TEST_F(WalletCoinsTest, TheCoinsAreSilentWhileTheSoundIsOff) {
    PrefStore::SetInt(keys::SoundOnOff, 1);
    ASSERT_TRUE(Ledger::apply({LedgerKind::Payout, 500}));
    world.runFor(2);
    PrefStore::SetInt(keys::SoundOnOff, 0);
    world.runFor(1);
    EXPECT_EQ(coins->ticksPlayed(), 0) << "nor do they land late once it is back on";
}

}  // namespace
}  // namespace tsim
