#include <gtest/gtest.h>

#include "economy/Quest_Calculation.h"
#include "economy/RewardsFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rules/Rewards.h"

namespace tsim::test {
namespace {

class QuestTest : public RewardsTest {
protected:
    // A quest screen with `rows` rows and the rank panel and dialog.
    Quest_Calculation* screen(int rows = rules::kQuestCount) {
        auto* q = world->add<Quest_Calculation>("QuestScreen");
        for (int i = 0; i < rows; ++i) {
            SceneObject* row = world->create("Row" + std::to_string(i));
            q->Quest_TXT.push_back(world->create("Line", row)->AddComponent<Text>());
            q->Quest_Price_TXT.push_back(world->create("Price", row)->AddComponent<Text>());
            q->Quest_Progress_Bar.push_back(world->create("Bar", row)->AddComponent<Image>());
            SceneObject* claim = world->create("Claim", row);
            q->Claim_BT.push_back(claim->AddComponent<Button>());
            claim->AddComponent<RawImage>();
            world->create("Text", claim)->AddComponent<Text>()->text = "CLAIM";
        }
        q->finish_claim_img = {"claim", "claimed"};
        for (int r = 0; r <= 10; ++r) q->Rank_Number_img.push_back("rank " + std::to_string(r));
        q->RankClaim_Can = world->create("RankClaim_Can");
        q->RankClaim_Can->SetActive(false);
        q->Rank_Claim_BT = world->create("RankClaimButton")->AddComponent<Button>();
        q->D_Reached_TXT = world->create("Reached")->AddComponent<Text>();
        q->Rank_Target_TXT = world->create("RankTarget")->AddComponent<Text>();
        q->Rank_Spin_TXT = world->create("RankSpin")->AddComponent<Text>();
        for (int i = 0; i < 3; ++i) q->Notify_icon.push_back(world->create("Dot" + std::to_string(i)));
        return q;
    }
    static std::string line(const Quest_Calculation& q, int i) { return q.Quest_TXT[i]->text; }
    // The quests that wait from the start (a target of 0), and marking them taken.
    static int giftsWaiting() {
        int n = 0;
        for (const rules::Quest& quest : rules::quests()) n += quest.target <= 0 ? 1 : 0;
        return n;
    }
    static void takeTheGifts() {
        for (int i = 0; i < rules::kQuestCount; ++i)
            if (rules::quests()[i].target <= 0) PrefStore::SetInt(keys::questAccepet(i), 1);
    }
    static bool claimable(const Quest_Calculation& q, int i) { return q.Claim_BT[i]->interactable; }
    static std::string caption(const Quest_Calculation& q, int i) {
        return q.Claim_BT[i]->gameObject().findChild("Text")->GetComponent<Text>()->text;
    }
};

TEST_F(QuestTest, EachQuestShowsItsProgressFromTheStatisticsOfItsTrain) {
    PrefStore::SetInt(keys::trainQuestHorn(1), 5);                // quests 0..2: 3, 8, 15
    PrefStore::SetInt(keys::trainQuestTotalDriveSec(1), 7 * 60);  // quests 3..5: 5, 15, 30 minutes
    PrefStore::SetInt(keys::trainQuestHorn(2), 4);                // quest 17: 4
    Quest_Calculation* q = screen();
    world->step();
    EXPECT_EQ(line(*q, 0), rules::quests()[0].description + " (3/3)");
    EXPECT_EQ(line(*q, 1), rules::quests()[1].description + " (5/8)");
    EXPECT_FLOAT_EQ(q->Quest_Progress_Bar[0]->fillAmount(), 1);
    EXPECT_FLOAT_EQ(q->Quest_Progress_Bar[1]->fillAmount(), 5.0f / 8);
    EXPECT_EQ(line(*q, 4), rules::quests()[4].description + " (7/15)");
    EXPECT_TRUE(claimable(*q, 0));
    EXPECT_FALSE(claimable(*q, 1));
    EXPECT_TRUE(claimable(*q, 3));
    EXPECT_TRUE(claimable(*q, 17));
    EXPECT_FALSE(claimable(*q, 34));
    EXPECT_EQ(q->Quest_Price_TXT[17]->text, std::to_string(rules::quests()[17].reward));
    EXPECT_EQ(PrefStore::GetInt(keys::QUEST_NOTIFY), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::REMAIN_QUEST_CLAIM), 3 + giftsWaiting());
    EXPECT_TRUE(q->Notify_icon[1]->activeSelf());
    EXPECT_EQ(q->Claim_BT[0]->gameObject().GetComponent<RawImage>()->texture, "claim");
}

TEST_F(QuestTest, AClaimPaysOnceAndTheDotsGoWhenNothingWaits) {
    PrefStore::SetInt(keys::trainQuestHorn(1), 3);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 100);
    takeTheGifts();
    Quest_Calculation* q = screen();
    world->step();
    q->BT_Claim_Accept(0);
    q->BT_Claim_Accept(0);  // the same frame
    EXPECT_EQ(wallet(), 100 + rules::quests()[0].reward);
    EXPECT_EQ(PrefStore::GetInt(keys::questAccepet(0)), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::RANK_TARGET), 1);
    EXPECT_FALSE(claimable(*q, 0));
    EXPECT_EQ(q->Claim_BT[0]->gameObject().GetComponent<RawImage>()->texture, "claimed");
    EXPECT_EQ(caption(*q, 0), "CLAIMED") << "a claimed quest says so, not a greyed CLAIM";
    EXPECT_EQ(caption(*q, 1), "CLAIM");
    EXPECT_EQ(PrefStore::GetInt(keys::QUEST_NOTIFY), 0);
    world->step();
    EXPECT_FALSE(q->Notify_icon[1]->activeSelf());
    EXPECT_FALSE(q->Notify_icon[2]->activeSelf());
    q->BT_Claim_Accept(1);  // not reached
    EXPECT_EQ(PrefStore::GetInt(keys::RANK_TARGET), 1);
}

TEST_F(QuestTest, TheSpinDotShowsWhileSpinsAreLeft) {
    // One row is enough here: the spin dot must follow TOTAL_SPIN however short the quest list is.
    Quest_Calculation* q = screen(1);
    PrefStore::SetInt(keys::TOTAL_SPIN, 1);
    world->step();
    EXPECT_TRUE(q->Notify_icon[0]->activeSelf());
    PrefStore::SetInt(keys::TOTAL_SPIN, 0);
    world->step();
    EXPECT_FALSE(q->Notify_icon[0]->activeSelf());
}

TEST_F(QuestTest, TheClaimThatReachesARankOpensItsDialogAndTheRankPaysAfterTwoSeconds) {
    PrefStore::SetInt(keys::trainQuestHorn(1), 15);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 0);
    PrefStore::SetInt(keys::TOTAL_SPIN, 0);
    Quest_Calculation* q = screen();
    world->step();
    EXPECT_EQ(q->Rank_Target_TXT->text, "(0/3)");
    q->BT_Claim_Accept(0);
    q->BT_Claim_Accept(1);
    q->BT_Claim_Accept(2);
    const int quests = rules::quests()[0].reward + rules::quests()[1].reward + rules::quests()[2].reward;
    EXPECT_EQ(q->Rank_Target_TXT->text, "(3/3)");
    EXPECT_FALSE(q->RankClaim_Can->activeSelf());
    world->runFor(1.05);
    EXPECT_TRUE(q->RankClaim_Can->activeSelf());
    EXPECT_EQ(q->D_Reached_TXT->text, "YOU HAVE REACHED RANK 1");
    EXPECT_EQ(q->Rank_Spin_TXT->text, "1 FREE SPIN");
    q->BT_Rank_Claim();
    q->BT_Rank_Claim();
    EXPECT_EQ(wallet(), quests + rules::ranks()[0].coins);
    EXPECT_EQ(spins(), rules::ranks()[0].spins);
    EXPECT_FALSE(q->Rank_Claim_BT->interactable);
    world->runFor(2.05);
    EXPECT_FALSE(q->RankClaim_Can->activeSelf());
    EXPECT_TRUE(q->Rank_Claim_BT->interactable);
    EXPECT_EQ(PrefStore::GetInt(keys::RANK_NUMBER), 1);
    EXPECT_EQ(q->Rank_Target_TXT->text, "(3/7)");
}

TEST_F(QuestTest, AtTheTopRankClaimsStillCountButOpenNoDialog) {
    PrefStore::SetInt(keys::RANK_NUMBER, 9);
    PrefStore::SetInt(keys::RANK_TARGET, 67);
    PrefStore::SetInt(keys::trainQuestHorn(1), 3);
    Quest_Calculation* q = screen();
    world->step();
    q->BT_Claim_Accept(0);
    // Longer than the one-second delay after which a dialog would have opened.
    world->runFor(1.5);
    EXPECT_EQ(PrefStore::GetInt(keys::RANK_TARGET), 68);
    EXPECT_FALSE(q->RankClaim_Can->activeSelf());
}

TEST_F(QuestTest, ListsShorterThanTheSavedIndicesAreASceneErrorReportedOnce) {
    // Two mismatches are set up, this rank without a picture and the shortened value list below,
    // yet only one error is expected from the start.
    PrefStore::SetInt(keys::RANK_NUMBER, 12);
    Quest_Calculation* q = screen(3);
    q->Quest_Value.resize(2);
    world->step(5);
    ASSERT_EQ(world->errors.size(), 1u);  // from the start, whatever the frames since
    EXPECT_NE(world->errors[0].find("Quest_Value: index 2 is outside the array of 2"), std::string::npos);
    // guarded turns a thrown error into an entry in world->errors, so three failing refreshes may
    // add just one.
    for (int i = 0; i < 3; ++i) world->engine.guarded(*q, "Check_EveryTime", [&] { q->Check_EveryTime(); });
    EXPECT_EQ(world->errors.size(), 2u);  // and once from the later refreshes
    EXPECT_NO_THROW(world->step(3));
    // A claim button bound to a row the list lacks pays nothing.
    const int before = wallet();
    // The row is checked before any coins move, so the failed call leaves the wallet as it was.
    world->engine.guarded(*q, "BT_Claim_Accept", [&] { q->BT_Claim_Accept(99); });
    EXPECT_EQ(wallet(), before);
}

TEST_F(QuestTest, ThePanelButtonsPlaceTheListBesideTheRanks) {
    Quest_Calculation* q = screen(1);
    // Only this test needs the two panels, so they are assigned here and not in screen().
    q->Quest_Obj = world->create("QuestList");
    q->Rank_Obj = world->create("RankPanel");
    world->step();
    q->BT_RANK();
    EXPECT_TRUE(q->Rank_Obj->activeSelf());
    // The list moves aside by 256 units while the ranks are visible and returns to 0 when they
    // close.
    EXPECT_FLOAT_EQ(q->Quest_Obj->transform().localPosition().x, 256);
    q->BT_QUEST();
    EXPECT_FALSE(q->Rank_Obj->activeSelf());
    EXPECT_FLOAT_EQ(q->Quest_Obj->transform().localPosition().x, 0);
}

}  // namespace
}  // namespace tsim::test
