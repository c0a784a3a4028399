#include <algorithm>
#include <climits>

#include "EconomyFixture.h"
#include "platform/ui/Image.h"
#include "rules/Inventory.h"

namespace tsim::test {
namespace {

class InventoryTest : public EconomyTest {
public:
    // The route length sets the fuel price: 10 km cost 300 and 30 km cost 900, figures the tests
    // below rely on.
    Route_Select_Inventory* openInventory(int routeKm = 10) {
        Route_Select_Inventory::Total_Route_KM = routeKm;
        open("InventoryScreen");
        inv = root->GetComponent<Route_Select_Inventory>();
        world.step(2);  // the labels show the figures of the frame before
        return inv;
    }
    Route_Select_Inventory* inv = nullptr;
};

TEST_F(InventoryTest, AFreshInstallGetsTheFirstRunValuesOnceAndThenKeepsThePlayersOwn) {
    openInventory();
    struct Key {
        std::string key;  // the wallet among them, which no IntKey names
        int value;
    };
    const Key seeded[] = {
        {keys::TOTAL_XP, 25000}, {keys::TOTAL_SPIN, 3}, {keys::SELECTED_TRAIN, 1}, {keys::UnlockedLevel, 0},
        {keys::TRAIN_REPAIR, 1}, {keys::TRAIN_WASH, 0}, {keys::FIRST_TIME_INVENTORY, 100},
        {keys::trainBuy(1), 1}, {keys::trainBuy(2), 0}, {keys::trainBuy(4), 0},
        {keys::trainSpeed(1), 100}, {keys::trainBrake(2), 8}, {keys::trainControl(3), 10}, {keys::trainCoach(4), 6},
        {keys::trainCoachMax(3), 8}, {keys::trainSpeedMax(1), 130}, {keys::trainBrakeMax(4), 21}, {keys::trainControlMax(2), 14},
    };
    for (const Key& k : seeded) EXPECT_EQ(PrefStore::Named::GetInt(k.key), k.value) << k.key;

    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 777);
    PrefStore::SetInt(keys::trainSpeed(1), 115);
    openInventory();
    EXPECT_EQ(wallet(), 777);
    EXPECT_EQ(saved(keys::trainSpeed(1)), 115);
}

TEST_F(InventoryTest, APlayerSeededBeforeTheCeilingsExistedGetsThemWithoutLosingAnything) {
    PrefStore::SetInt(keys::FIRST_TIME_INVENTORY, 100);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 4000);
    PrefStore::SetInt(keys::trainSpeedMax(2), 999);
    openInventory();
    EXPECT_EQ(wallet(), 4000);
    EXPECT_EQ(saved(keys::trainSpeedMax(1)), 130);
    EXPECT_EQ(saved(keys::trainSpeedMax(2)), 999) << "a ceiling already saved stays";
}

TEST_F(InventoryTest, TheDrivesFiguresFollowTheCoachesAndTheRoute) {
    // The figures hang together: 2 coaches carry 120 passengers, and 450 coins over 120 is 3.75,
    // shown as a ticket rate of 3.
    openInventory(10);
    EXPECT_EQ(textOf("Fuel_Buy_TXT_Dialog"), "300");
    EXPECT_EQ(textOf("NumberofCoach_TXT"), "2");
    EXPECT_EQ(textOf("Passanger_TXT"), "120");
    EXPECT_EQ(textOf("TicketRate_TXT"), "3");
    EXPECT_EQ(textOf("EarnUpto_Profit_TXT"), "You may earn up to <color=#AAFF08>450</color> coin with this drive");
    EXPECT_EQ(textOf("Count"), "2 coach");
}

TEST_F(InventoryTest, OnTheFirstRunPlayNeedsAWashAndThenPaysTheFuelAndStartsTheDrive) {
    openInventory(30);
    // The first run seeds the repair as done but the wash as missing, so the wash alone holds Play
    // back.
    EXPECT_FALSE(interactable("PlayBtn"));
    EXPECT_TRUE(shown("Inventory_Check_BT"));
    press("Inventory_Check_BT");
    EXPECT_EQ(textOf("Inventory_Buy_required_TXT"), "please buy Wash before proceed");

    press(inv->Wash_Buy_Obj.get());
    EXPECT_EQ(wallet(), 24000);
    EXPECT_EQ(saved(keys::TRAIN_WASH), 1);
    // The Play button is refreshed once per frame, so the wash enables it only after a step.
    world.step();
    ASSERT_TRUE(interactable("PlayBtn"));
    press("PlayBtn");
    ASSERT_TRUE(shown("Fuel_Dialog_Can"));
    // The button is searched for inside its own dialog, because the purchase dialog has a Card
    // with a YesBtn too.
    press(inv->Fuel_Dialog_Can->findChild("Card")->findChild("YesBtn"));

    EXPECT_EQ(wallet(), 24000 - 900);
    // Saved together with the open-drive flag so that the fuel can be refunded if the drive is
    // left.
    EXPECT_EQ(saved(keys::LAST_FUEL_VALUE), 900);
    EXPECT_EQ(saved(keys::ROUTE_COMP_OR_NOT_CHK), 1);
    EXPECT_EQ(saved(keys::TRAIN_WASH), 0) << "every drive needs a new wash";
    EXPECT_EQ(saved(keys::M_Coachs), 2);
    EXPECT_EQ(saved(keys::M_Pasengers), 120);
    // 1350 coins over 120 passengers is 11.25, cut to 11.
    EXPECT_EQ(saved(keys::M_TicketRate), 11);
    EXPECT_EQ(saved(keys::M_EarnProfit), 1350);
    world.step();
    EXPECT_EQ(sceneNow(), "Loading");
}

TEST_F(InventoryTest, AStartThatIsNotReadyNeverStartsAnUnpaidDrive) {
    openInventory(30);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 100);  // not enough for the fuel; not washed either
    world.step();
    inv->BT_Final_Play();
    world.step();
    EXPECT_EQ(wallet(), 100);
    EXPECT_EQ(saved(keys::ROUTE_COMP_OR_NOT_CHK), 0);
    EXPECT_EQ(saved(keys::LAST_FUEL_VALUE), 0);
    EXPECT_NE(sceneNow(), "Loading");
    EXPECT_TRUE(shown("NotEnough_XP_can"));
    EXPECT_EQ(textOf("Inventory_Buy_required_TXT"), "please buy Fuel/Wash before proceed");
}

TEST_F(InventoryTest, TheFuelOfALeftDriveIsRefundedOnceWithANotice) {
    openInventory();
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 5000);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 900);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 1);
    openInventory();
    EXPECT_EQ(wallet(), 5900);
    EXPECT_EQ(saved(keys::ROUTE_COMP_OR_NOT_CHK), 0);
    EXPECT_TRUE(shown("ReturnFuel_Info_Can"));
    openInventory();
    EXPECT_EQ(wallet(), 5900);
    EXPECT_FALSE(shown("ReturnFuel_Info_Can"));
}

TEST_F(InventoryTest, TheBankLendsUpToItsLimitAndNotOneCoinMore) {
    struct Case {
        int debt, loan;
        bool lent;
    };
    const Case cases[] = {{90000, 10000, true}, {90001, 10000, false}, {0, 900, true}, {99100, 900, true}, {99101, 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.debt) + " + " + std::to_string(c.loan));
        openInventory(30);  // fuel 900
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 0);
        PrefStore::SetInt(keys::Total_Borrow_Money, c.debt);
        world.step();
        if (c.loan == 900) {
            press(inv->Fuel_Buy_Obj.get());  // the fuel's shortfall
            EXPECT_TRUE(shown("Bank_Or_Video_Can"));
            EXPECT_TRUE(shown("ForFuel"));
            EXPECT_FALSE(shown("ForEngine"));
        } else {
            inv->Borrow_Val = static_cast<float>(c.loan);
        }
        EXPECT_FLOAT_EQ(inv->Borrow_Val, static_cast<float>(c.loan));
        inv->BT_Borrow_From_Bank();
        world.step();
        EXPECT_EQ(wallet(), c.lent ? c.loan : 0);
        EXPECT_EQ(saved(keys::Total_Borrow_Money), c.lent ? c.debt + c.loan : c.debt);
        EXPECT_EQ(shown("BankLimit_Over_Can"), !c.lent);
        Destroy(root);
        world.step();
    }
}

TEST_F(InventoryTest, ATrainNotOwnedIsBoughtOrBorrowedFor) {
    openInventory();
    Route_Select_Inventory::TRAIN_INDEX = 2;
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 30000);
    world.step();
    EXPECT_EQ(textOf("Train_Buy_Require_TXT"), "40000");
    press(inv->Engine_Buy_Obj.get());
    EXPECT_TRUE(shown("Bank_Or_Video_Can"));
    EXPECT_TRUE(shown("ForEngine"));
    EXPECT_FLOAT_EQ(inv->Borrow_Val, 10000);
    inv->BT_Borrow_From_Bank();
    world.step();
    EXPECT_EQ(wallet(), 40000);
    press(inv->Engine_Buy_Obj.get());
    ASSERT_TRUE(shown("Buy_Canvas"));
    press(inv->Buy_Canvas->findChild("Card")->findChild("YesBtn"));
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(saved(keys::trainBuy(2)), 1);
    EXPECT_FALSE(shown("Buy_Canvas"));
}

TEST_F(InventoryTest, ACoachIsPaidAndAddedTogetherUpToTheMaximumWhereThePanelShowsItFull) {
    openInventory();
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 20000);
    PrefStore::SetInt(keys::trainCoach(1), 7);
    press("CoachAdd_1");
    ASSERT_TRUE(shown("Coach_Conform_Can"));
    EXPECT_EQ(textOf("Coach_Increase_TXT"), "7/8");
    press("Coach_Buy");
    EXPECT_EQ(wallet(), 13000);
    EXPECT_EQ(saved(keys::trainCoach(1)), 8);
    EXPECT_EQ(textOf("Coach_Next_Inc_TXT"), "");
    inv->BT_Coach_BUY();
    world.step();
    EXPECT_EQ(wallet(), 13000);
    EXPECT_EQ(saved(keys::trainCoach(1)), 8);
    EXPECT_TRUE(shown("NotEnough_XP_can"));

    // Full, with coins to spare: the add button opens the panel showing it full, not a notice
    // that coins are short.
    inv->NotEnough_XP_can->SetActive(false);
    inv->Coach_Conform_Can->SetActive(false);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 100000);
    press("CoachAdd_1");
    world.step();
    EXPECT_TRUE(shown("Coach_Conform_Can"));
    EXPECT_FALSE(shown("NotEnough_XP_can"));
    EXPECT_EQ(textOf("Coach_Increase_TXT"), "8/8");
}

TEST_F(InventoryTest, PlayWithAStopSavedOnAnotherLevelChoosesThatLevelInstead) {
    openInventory();
    GameManager::levelNo = 1;
    // A stop is saved on level 4 while level 1 is chosen, so Play first switches the level and
    // shows a notice instead of asking for fuel.
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 2);
    PrefStore::SetInt(keys::SAVE_LAST_LVL_EXIT, 4);
    inv->BT_PLAY_CHECK();
    world.step();
    EXPECT_EQ(GameManager::levelNo, 4);
    EXPECT_EQ(saved(keys::CURRENT_SELECTED_LEVEL), 4);
    EXPECT_TRUE(shown("Comp_Prev_Route_Info_Can"));
    EXPECT_FALSE(shown("Fuel_Dialog_Can"));
    // The chosen level now matches the saved one, so the same press goes on to the fuel dialog.
    inv->BT_PLAY_CHECK();
    world.step();
    EXPECT_TRUE(shown("Fuel_Dialog_Can"));
}

TEST_F(InventoryTest, TheDailyRewardOpensWhenTheWeekdayChanged) {
    const std::pair<const char*, bool> cases[] = {{"Monday", false}, {"Sunday", true}, {"", true}};
    for (const auto& [day, opens] : cases) {
        PrefStore::SetString(keys::ACCEPT_DAY, day);
        openInventory();
        Ref<SceneObject> panel = world.create("Daily");
        // Starts in the opposite state, so Start has to both open and close the panel, not merely
        // leave it.
        panel->SetActive(!opens);
        inv->Daily_Reward_Canvas = panel;
        // Run again by hand, because the panel was assigned after the screen had already started.
        inv->Start();
        EXPECT_EQ(panel->activeSelf(), opens) << day;
        EXPECT_EQ(inv->Current_Day, "Monday");
    }
}

TEST_F(InventoryTest, SavedValuesOutOfRangeAreClampedReportedOnceAndNeverWrittenBack) {
    struct Case {
        IntKey key;
        int value;
        int trainIndex;
        const char* coachText;
    };
    const Case cases[] = {
        {keys::SELECTED_TRAIN, 0, 1, "2 coach"},
        {keys::SELECTED_TRAIN, 7, 4, "2 coach"},
        {keys::SELECTED_TRAIN, -1, 1, "2 coach"},
        {keys::trainCoach(1), 12, 1, "8 coach"},
        {keys::trainCoachMax(1), 40, 1, "2 coach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        PrefStore::useMemory();
        Route_Select_Inventory::seedFirstRun();
        PrefStore::SetInt(c.key, c.value);
        openInventory();
        world.step(3);
        EXPECT_EQ(Route_Select_Inventory::TRAIN_INDEX, c.trainIndex);
        EXPECT_EQ(textOf("Count"), c.coachText);
        EXPECT_EQ(saved(c.key), c.value) << "nothing wrote the clamped value back";
        Destroy(root);
        world.step();
    }
    for (const std::string& key : {std::string(keys::SELECTED_TRAIN), std::string(keys::trainCoach(1)), std::string(keys::trainCoachMax(1))}) {
        const auto mentions = std::count_if(world.errors.begin(), world.errors.end(),
                                            [&](const std::string& e) { return e.find('"' + key + '"') != std::string::npos; });
        EXPECT_EQ(mentions, 1) << key << ": reported once, not every frame";
    }
}

TEST_F(InventoryTest, ANegativeWalletCountsAsEmptyAndANegativeRefundAsNothing) {
    Route_Select_Inventory::seedFirstRun();
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), -500);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, -300);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 1);
    openInventory(30);
    EXPECT_EQ(wallet(), 0) << "the refund starts from an empty wallet and adds nothing";
    press(inv->Wash_Buy_Obj.get());
    EXPECT_EQ(wallet(), 0);
    EXPECT_EQ(saved(keys::TRAIN_WASH), 0);
    EXPECT_FALSE(world.errors.empty());
}

}  // namespace
}  // namespace tsim::test
