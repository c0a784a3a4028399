#include "EconomyFixture.h"
#include "levels/LevelScenes.h"
#include "platform/media/Animation.h"
#include "rules/Shop.h"

namespace tsim::test {
namespace {

class ShopTest : public EconomyTest {
public:
    // The game's animation clips, which the shop's people and notices play.
    ShopTest() { EXPECT_TRUE(LevelScenes::loadMedia().ok()); }
    Engine_UPGRADE* openShop() {
        open("TrainShopScreen");
        shop = root->GetComponent<Engine_UPGRADE>();
        world.step();
        return shop;
    }
    Engine_UPGRADE* shop = nullptr;
};

TEST_F(ShopTest, TheShopOpensLevelsUpToNineAndNeverClosesOneOpenedSince) {
    // Opening raises the saved unlock to 9 when it is lower and leaves it alone otherwise: 4
    // becomes 9, 10 stays 10.
    const std::pair<int, int> cases[] = {{0, 9}, {4, 9}, {10, 10}, {11, 11}};
    for (const auto& [before, after] : cases) {
        PrefStore::useMemory();
        Route_Select_Inventory::seedFirstRun();
        PrefStore::SetInt(keys::UnlockedLevel, before);
        openShop();
        EXPECT_EQ(saved(keys::UnlockedLevel), after) << before;
        EXPECT_EQ(saved(keys::LVL_COMPLETE), before) << "the first visit copies the real progress";
        // The unlock may now be 9 while the real progress is 4; copying again on this visit would
        // replace the 4 with the raised value.
        openShop();
        EXPECT_EQ(saved(keys::LVL_COMPLETE), before) << "only once";
        EXPECT_EQ(saved(keys::UnlockedLevel), after);
    }
}

TEST_F(ShopTest, ASavedUnlockOutOfRangeBecomesTheLastLevelWithOneReport) {
    Route_Select_Inventory::seedFirstRun();
    PrefStore::SetInt(keys::UnlockedLevel, 99);
    openShop();
    // The first opening stores the corrected 11, so the second finds nothing to report.
    openShop();
    EXPECT_EQ(saved(keys::UnlockedLevel), 11);
    EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(ShopTest, SixSpeedStepsReachTheCeilingAndTheSeventhIsRefusedQuietly) {
    openShop();  // a fresh install: train 1, 25000 coins
    // Each step costs 215 more than the last. Together they take 4725 coins, leaving 20275, while
    // the speed goes from 100 to its ceiling of 130.
    const int prices[] = {250, 465, 680, 895, 1110, 1325};
    int coins = 25000;
    for (int step = 0; step < 6; ++step) {
        EXPECT_EQ(textOf("TXT_SPEED_INCREASE"), "+5");
        EXPECT_EQ(shop->BUY_TXT_Value[0]->text, std::to_string(prices[step]));
        ASSERT_TRUE(press(&shop->Upgrade_BT[0]->gameObject()));
        coins -= prices[step];
        EXPECT_EQ(wallet(), coins) << "step " << step + 1;
        EXPECT_EQ(saved(keys::trainSpeed(1)), 100 + 5 * (step + 1));
    }
    world.step();
    EXPECT_EQ(textOf("TXT_TOTAL_SPEED"), "130/130");
    EXPECT_FALSE(shop->BUY_TXT_Value[0]->gameObject().activeSelf());
    EXPECT_FALSE(part("TXT_SPEED_INCREASE")->activeSelf());
    EXPECT_FALSE(shop->Upgrade_BT[0]->interactable);
    // The locked button would ignore a press, so the handler is called directly. It must take no
    // coins, and must not show the notice about too few coins, since the ceiling is the reason for
    // refusing.
    shop->BT_Upgrade_Speed();
    world.step();
    EXPECT_EQ(wallet(), coins);
    EXPECT_FALSE(shown("NotEnough_XP_can"));
    EXPECT_FLOAT_EQ(PrefStore::GetFloat(keys::trainSpeedSlot(1)), 6.0f);
    EXPECT_EQ(textOf("TXT_TOTAL_CONTROL"), "6/12 Per Sec.");
}

TEST_F(ShopTest, AnUpgradeTheWalletCannotPayShowsTheNoticeAndChangesNothing) {
    openShop();
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 229);
    world.step();
    press(&shop->Upgrade_BT[1]->gameObject());  // brake: 230
    EXPECT_EQ(wallet(), 229);
    EXPECT_EQ(saved(keys::trainBrake(1)), 5);
    EXPECT_TRUE(shown("NotEnough_XP_can"));
    // The wallet shakes, in the top bar and on the notice, so the eye finds what is short.
    for (const Ref<Animation>* shake : {&shop->XP_Animation, &shop->XP_Animation2}) {
        ASSERT_TRUE(*shake);
        EXPECT_TRUE((*shake)->isPlaying());
    }
}

TEST_F(ShopTest, BrowsingRunsFromTrainOneToThreeAndRemembersTheChoice) {
    openShop();
    EXPECT_FALSE(interactable("E_Prev_BT"));
    for (int expected : {2, 3, 3}) {
        shop->BT_NEXT();
        world.step();
        EXPECT_EQ(Engine_UPGRADE::TRAIN_INDEX, expected);
        EXPECT_EQ(saved(keys::SELECTED_TRAIN), expected);
    }
    EXPECT_FALSE(interactable("E_Next_BT"));
    for (int expected : {2, 1, 1}) {
        press("E_Prev_BT");  // locked at train 1
        EXPECT_EQ(Engine_UPGRADE::TRAIN_INDEX, expected);
    }
}

// The inventory chose train 4 for its levels: the shop shows it at its price, and browses back.
TEST_F(ShopTest, TrainFourChosenLastIsShownAtItsPriceAndBrowsesBackToThree) {
    Route_Select_Inventory::seedFirstRun();
    PrefStore::SetInt(keys::SELECTED_TRAIN, 4);
    openShop();
    EXPECT_EQ(Engine_UPGRADE::TRAIN_INDEX, 4);
    EXPECT_EQ(textOf("Train_Buy_TXT"), "3000");
    EXPECT_TRUE(shown("Train_Lock_Obj"));
    EXPECT_FALSE(interactable("E_Next_BT"));
    press("E_Prev_BT");
    EXPECT_EQ(Engine_UPGRADE::TRAIN_INDEX, 3);
}

TEST_F(ShopTest, ATrainIsBoughtInOnePressOfTheConfirmationAndThenUnlocked) {
    openShop();
    shop->BT_NEXT();  // train 2: 1500
    world.step();
    EXPECT_FALSE(interactable("NextBtn"));
    press(part("Train_Lock_Obj")->findChild("BuyBtn"));
    ASSERT_TRUE(shown("Buy_Canvas"));
    EXPECT_EQ(textOf("Train_Buy_Require_TXT"), "1500");
    // Reached through its own canvas, because the level entry dialog also has a "YesBtn" and a
    // search by name from the root returns the first match.
    press(shop->Buy_Canvas->findChild("Card")->findChild("YesBtn"));
    EXPECT_EQ(wallet(), 23500);
    EXPECT_EQ(saved(keys::trainBuy(2)), 1);
    EXPECT_FALSE(shown("Train_Lock_Obj"));
    EXPECT_TRUE(interactable("NextBtn"));
    shop->BT_Train_Buy_Claim();  // owned now: a second claim takes nothing
    EXPECT_EQ(wallet(), 23500);
}

TEST_F(ShopTest, FreeCoinsArePaidOnlyWhileTheTimerAllows) {
    openShop();
    press("FreeXP_BT");
    EXPECT_EQ(wallet(), 25500);
    // With time left on the timer both ways are closed: the button locks, and the direct call
    // after it pays nothing.
    PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 1800);
    world.step();
    EXPECT_FALSE(interactable("FreeXP_BT"));
    shop->BT_FreeXP();
    EXPECT_EQ(wallet(), 25500);
}

// The fee opens the level's way through the inventory (the home scene's route screen, shown in
// the scenario of the shop's route card); the level itself never loads from here, whose fuel
// would be unpaid.
TEST_F(ShopTest, ALevelWhoseEntryWasPaidIsNotChargedAgainAndNeverLoadsBeforeItsFuelIsPaid) {
    openShop();
    const std::string before = sceneNow();
    GameManager::levelNo = 5;
    shop->BT_LVL_Require_XP();
    world.step();
    ASSERT_TRUE(shown("LVL_Require_XP_Canvas"));
    press(shop->LVL_Require_XP_Canvas->findChild("Card")->findChild("YesBtn"));
    EXPECT_EQ(wallet(), 24900);
    EXPECT_EQ(saved(keys::levelFreeEntry(5)), 1);
    world.step(2);
    EXPECT_EQ(sceneNow(), before);
    shop->BT_LVL_Require_XP();
    world.step(2);
    EXPECT_EQ(wallet(), 24900);
    EXPECT_FALSE(shown("LVL_Require_XP_Canvas"));
    EXPECT_EQ(sceneNow(), before);
}

}  // namespace
}  // namespace tsim::test
