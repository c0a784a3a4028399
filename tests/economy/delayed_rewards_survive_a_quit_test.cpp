// Every reward that the game shows before it pays (the wheel's prize, the day's coins, a rank, the
// quest claim that reaches a rank, a rewarded video, the doubled coins of a drive) survives the
// game being killed at any moment between taking and paying: after the restart it is paid exactly
// once (a drive's doubling, whose popup is gone, not at all) and the saved data keeps the store's
// rules (the checks of `train-sim check`).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/ADS_Manager.h"
#include "economy/Daily_Reward.h"
#include "frontend/Complete_Dialog.h"
#include "state/GameManager.h"
#include "economy/FortuneWheelManager.h"
#include "economy/OwedRewards.h"
#include "economy/Quest_Calculation.h"
#include "economy/RewardsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "rules/LedgerCheck.h"
#include "rules/Rewards.h"

namespace tsim::test {
namespace {

class DelayedRewards : public RewardsTest {
public:
    using RewardsTest::world;
    FortuneWheelManager* wheel() {
        auto* w = world->add<FortuneWheelManager>("Wheel");
        w->TurnButton = world->create("TurnButton")->AddComponent<Button>();
        return w;
    }
    Daily_Reward* daily() {
        auto* d = world->add<Daily_Reward>("DailyDialog");
        d->DailyXP_Canvas = world->create("DailyXP_Canvas", &d->gameObject());
        return d;
    }
    Quest_Calculation* quests() {
        auto* q = world->add<Quest_Calculation>("QuestScreen");
        for (int r = 0; r <= rules::kRankCount; ++r) q->Rank_Number_img.push_back("rank " + std::to_string(r));
        q->RankClaim_Can = world->create("RankClaim_Can");
        q->RankClaim_Can->SetActive(false);
        q->Rank_Claim_BT = world->create("RankClaimButton")->AddComponent<Button>();
        return q;
    }
    // The game is killed: what the last frame committed is all the next start finds.
    void kill() {
        PrefStore::commit();
        world.reset();
        PrefStore::reopen();
        world = std::make_unique<TestWorld>();
        payRewardsOwedAtStart();
    }
};

struct Row {
    const char* reward;
    std::function<void(DelayedRewards&)> stage;     // the saved data before
    std::function<void(DelayedRewards&)> take;      // the press that takes what pays for it
    std::vector<double> quitAfter;                  // seconds after the take
    std::function<void(DelayedRewards&)> finish;    // after the restart: what a player does
    int coins, spins;                               // paid once in all
};

TEST_F(DelayedRewards, AQuitAtAnyMomentBetweenTakingAndPayingPaysOnceAndKeepsTheBooks) {
    const int quest0 = rules::quests()[0].reward + rules::quests()[1].reward + rules::quests()[2].reward;
    const rules::Rank rank0 = rules::ranks()[0];
    const Row rows[] = {
        {"the wheel's prize (300 for the last sector), paid two seconds after the wheel stops",
         [](DelayedRewards& t) { PrefStore::SetInt(keys::TOTAL_SPIN, 1); },
         [](DelayedRewards& t) {
             t.world->scriptRandom().push(7.5f / 8.0f);
             t.wheel()->TurnWheel();
         },
         {0, 3, 6.5, 7.5, 9}, [](DelayedRewards& t) { t.world->runFor(10); }, 300, -1},
        {"a second turn before the first prize was paid adds to what is owed",
         [](DelayedRewards& t) { PrefStore::SetInt(keys::TOTAL_SPIN, 2); },
         [](DelayedRewards& t) {
             FortuneWheelManager* w = t.wheel();
             t.world->scriptRandom().push(7.5f / 8.0f);
             w->TurnWheel();
             t.world->runFor(6.5);
             t.world->scriptRandom().push(7.5f / 8.0f);
             w->TurnWheel();
         },
         {0, 3, 7.5}, [](DelayedRewards& t) { t.world->runFor(10); }, 600, -2},
        {"the day's coins, paid one second after the claim",
         [](DelayedRewards&) {},
         [](DelayedRewards& t) { t.daily()->BT_RewardAccept(); },
         {0, 0.5, 1.5}, [](DelayedRewards& t) { t.world->runFor(2); }, *rules::dailyDialogReward(1), 0},
        {"a rank, its coins and spins with its number",
         [](DelayedRewards&) { PrefStore::SetInt(keys::RANK_TARGET, 3); },
         [](DelayedRewards& t) {
             Quest_Calculation* q = t.quests();
             t.world->runFor(1.1);
             q->BT_Rank_Claim();
         },
         {0, 1, 2.5},
         [](DelayedRewards& t) {
             Quest_Calculation* q = t.quests();
             t.world->runFor(1.1);
             q->BT_Rank_Claim();  // nothing left to claim: pays nothing
             t.world->runFor(2.5);
         },
         rank0.coins, rank0.spins},
        {"the quest claim that reaches a rank, and that rank's dialog",
         [](DelayedRewards&) {
             PrefStore::SetInt(keys::trainQuestHorn(1), 15);
             for (int i = 0; i < rules::kQuestCount; ++i)
                 if (rules::quests()[i].target <= 0) PrefStore::SetInt(keys::questAccepet(i), 1);
         },
         [](DelayedRewards& t) {
             Quest_Calculation* q = t.quests();
             t.world->step();
             for (int i = 0; i < 3; ++i) q->BT_Claim_Accept(i);
         },
         {0, 0.5, 1.5},
         [](DelayedRewards& t) {
             Quest_Calculation* q = t.quests();
             t.world->runFor(1.1);
             EXPECT_TRUE(q->RankClaim_Can->activeSelf()) << "the rank reached is offered again";
             q->BT_Rank_Claim();
             t.world->runFor(2.5);
         },
         quest0 + rank0.coins, rank0.spins},
        {"a rewarded video: its code is taken, the coins come with the network's report",
         [](DelayedRewards&) {},
         [](DelayedRewards&) { PrefStore::SetFloat(keys::WATCH_VIDEO_CALL, 3.0f); },
         {0, 5},
         [](DelayedRewards& t) {
             t.world->add<ADS_Manager>("ADS")->Give_Reward_Method_Call();
             t.world->step();
         },
         rules::kVideoRewardCoins, 0},
        {"the doubled coins of a drive: the popup that asked for the video is gone after the restart",
         [](DelayedRewards&) { GameManager::Lvl_Total_Earning = 2400; },
         [](DelayedRewards& t) {
             auto* popup = t.world->add<Complete_Dialog>("CompletionPopup");
             popup->BT_DoubleXP = t.world->create("DoubleBtn")->AddComponent<Button>();
             popup->BT_Double_XP();
         },
         {0, 5},
         [](DelayedRewards& t) {
             t.world->add<ADS_Manager>("ADS")->Give_Reward_Method_Call();  // the report, with no popup
             t.world->step();
         },
         0, 0},
    };
    for (const Row& row : rows) {
        for (double quitAfter : row.quitAfter) {
            SCOPED_TRACE(std::string(row.reward) + ", quit after " + std::to_string(quitAfter) + " s");
            world.reset();
            PrefStore::useMemory();
            world = std::make_unique<TestWorld>();
            Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, 1000));
            row.stage(*this);
            const int spinsBefore = spins();
            row.take(*this);
            world->runFor(quitAfter);
            kill();
            row.finish(*this);
            PrefStore::commit();

            EXPECT_EQ(wallet(), 1000 + row.coins);
            EXPECT_EQ(spins(), spinsBefore + row.spins);
            const CheckReport report = checkSavedData(PrefStore::entries());
            for (const CheckProblem& p : report.problems) ADD_FAILURE() << p.line();
        }
    }
}

}  // namespace
}  // namespace tsim::test
