// Every purchase of the inventory and the shop goes through the ledger: the coins and the item move
// together, each payment is one entry, and the books balance after it.
#include <functional>

#include "EconomyFixture.h"
#include "rules/Ledger.h"
#include "rules/Shop.h"
#include "state/ResetGameState.h"

namespace tsim::test {
namespace {

// Both pointers are looked up again after a screen opens, because the table test destroys its
// screen after each row. A row uses only the component that belongs to its screen.
class LedgerPurchaseTest : public EconomyTest {
public:
    Route_Select_Inventory* inv = nullptr;
    Engine_UPGRADE* shop = nullptr;
};

// Runs each row through the same steps: prepare, note the books and the price, press, then
// compare. A new kind of purchase needs only a new row.
TEST_F(LedgerPurchaseTest, EachPurchaseOfTheScreensPaysAndDeliversTogetherAsOneEntry) {
    using Fixture = LedgerPurchaseTest;
    struct Case {
        const char* name;
        const char* screen;
        // Runs once the screen is open and before the two steps, so the screen can take up what it
        // changes before the price is read.
        std::function<void(Fixture&)> prepare;
        std::function<void(Fixture&)> press;
        // Signed as the wallet sees it: negative for a cost, positive for a loan.
        std::function<int(Fixture&)> price;  // what one payment moves, read before the press
        // Two presses with one payment show that a repeat is refused; two with two show that each
        // press counts, as for coaches and loans.
        int presses;   // pressed this often in one frame
        int payments;  // and paid this often
        std::function<bool()> delivered;
    } cases[] = {
        {"repair", "InventoryScreen", [](Fixture&) { PrefStore::SetInt(keys::TRAIN_REPAIR, 0); },
         [](Fixture& f) { f.inv->BT_BUY_Repair(); }, [](Fixture& f) { return -f.inv->Repair_Value; }, 2, 1,
         [] { return PrefStore::GetInt(keys::TRAIN_REPAIR) == 1; }},
        {"wash", "InventoryScreen", [](Fixture&) {}, [](Fixture& f) { f.inv->BT_BUY_Wash(); },
         [](Fixture& f) { return -f.inv->Wash_Value; }, 2, 1, [] { return PrefStore::GetInt(keys::TRAIN_WASH) == 1; }},
        {"a coach each press", "InventoryScreen", [](Fixture& f) { f.inv->Train_Coach_Index = 1; },
         [](Fixture& f) { f.inv->BT_Coach_BUY(); }, [](Fixture& f) { return -f.inv->Couch_Buy_Value; }, 2, 2,
         [] { return PrefStore::GetInt(keys::trainCoach(1)) == rules::firstRunTrain(1).coaches + 2; }},
        {"a train", "InventoryScreen", [](Fixture&) {
             Route_Select_Inventory::TRAIN_INDEX = 2;
             // Booked before the snapshot of the books, so this entry is not counted as part of
             // the purchase.
             Ledger::apply({LedgerKind::Adjustment, 20000});  // train 2 costs more than the first wallet
         },
         [](Fixture& f) { f.inv->BT_Train_Buy_Claim(); }, [](Fixture& f) { return -f.inv->Train_Buy_Price; }, 2, 1,
         [] { return PrefStore::GetInt(keys::trainBuy(2)) == 1; }},
        {"a loan each press", "InventoryScreen", [](Fixture& f) { f.inv->Borrow_Val = 1000; },
         [](Fixture& f) { f.inv->BT_Borrow_From_Bank(); }, [](Fixture&) { return 1000; }, 2, 2,
         [] { return PrefStore::GetInt(keys::Total_Borrow_Money) == 2000; }},
        {"the fuel that starts the drive", "InventoryScreen", [](Fixture&) {
             // The drive starts only with a washed train, and the fuel price follows the route
             // length, so both are set first.
             PrefStore::SetInt(keys::TRAIN_WASH, 1);
             Route_Select_Inventory::Total_Route_KM = 10;
         },
         [](Fixture& f) { f.inv->BT_Final_Play(); }, [](Fixture& f) { return -static_cast<int>(f.inv->Fuel_Value); }, 2, 1,
         [] { return PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK) == 1 && PrefStore::GetInt(keys::LAST_FUEL_VALUE) > 0; }},
        {"an upgrade", "TrainShopScreen", [](Fixture&) {}, [](Fixture& f) { f.shop->BT_Upgrade_Speed(); },
         [](Fixture&) { return -static_cast<int>(rules::upgradePrice(rules::Upgrade::Speed, 0)); }, 1, 1,
         [] { return PrefStore::GetFloat(keys::trainSpeedSlot(1)) == 1.0f; }},
        {"a level's entry", "TrainShopScreen", [](Fixture&) { GameManager::levelNo = 3; },
         [](Fixture& f) { f.shop->BT_LVL_Require_XP_Claim(); }, [](Fixture&) { return -rules::kLevelEntryFee; }, 2, 1,
         [] { return PrefStore::GetInt(keys::levelFreeEntry(3)) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own store, game state and first-run values, so what one row buys or
        // spends cannot help or block the next.
        PrefStore::useMemory();
        resetGameState();
        Route_Select_Inventory::seedFirstRun();
        open(c.screen);
        inv = root->GetComponent<Route_Select_Inventory>();
        shop = root->GetComponent<Engine_UPGRADE>();
        c.prepare(*this);
        world.step(2);
        // Taken after prepare and the steps, so only the presses account for the difference.
        const LedgerBooks before = Ledger::books();
        const int walletBefore = wallet();
        const int price = c.price(*this);
        // No step between the presses: the screen gets no frame in which to disable a button, so
        // the handler has to stop the repeat.
        for (int i = 0; i < c.presses; ++i) c.press(*this);
        EXPECT_TRUE(c.delivered());
        // Two loan presses must add 2 * 1000, while two wash presses take the price once.
        EXPECT_EQ(wallet(), walletBefore + c.payments * price);
        // The wallet alone would not reveal a payment split over two entries, or an entry that
        // moved nothing.
        EXPECT_EQ(Ledger::books().entries, before.entries + c.payments);
        // Fails if coins were changed without going through the ledger.
        EXPECT_EQ(Ledger::books().balance(), wallet());
        // The step after Destroy lets the old screen go before the next row opens one.
        Destroy(root);
        world.step();
    }
}

TEST_F(LedgerPurchaseTest, APurchaseTheWalletCannotCoverChangesNothingAndBooksNothing) {
    Route_Select_Inventory::seedFirstRun();
    // Leaves exactly 10 coins whatever the first-run wallet holds: with 25000 the adjustment is
    // -24990.
    Ledger::apply({LedgerKind::Adjustment, -Ledger::wallet() + 10, {}});
    open("InventoryScreen");
    inv = root->GetComponent<Route_Select_Inventory>();
    inv->Train_Coach_Index = 1;
    Route_Select_Inventory::TRAIN_INDEX = 2;
    world.step(2);
    const LedgerBooks before = Ledger::books();
    // The first run seeds the repair as done, so it is undone here; otherwise there would be
    // nothing to buy.
    PrefStore::SetInt(keys::TRAIN_REPAIR, 0);
    // The handlers are called directly, so each has to check the wallet itself, whatever the state
    // of its button.
    inv->BT_BUY_Repair();
    inv->BT_BUY_Wash();
    inv->BT_Coach_BUY();
    inv->BT_Train_Buy_Claim();
    world.step();
    EXPECT_EQ(wallet(), 10);
    EXPECT_EQ(saved(keys::TRAIN_REPAIR), 0);
    EXPECT_EQ(saved(keys::TRAIN_WASH), 0);
    EXPECT_EQ(saved(keys::trainCoach(1)), rules::firstRunTrain(1).coaches);
    EXPECT_EQ(saved(keys::trainBuy(2)), 0);
    // A refused purchase must not leave even an entry of zero.
    EXPECT_EQ(Ledger::books().entries, before.entries);
}

TEST_F(LedgerPurchaseTest, TheFuelOfALeftDriveIsRefundedAsOneEntryAndOnlyOnce) {
    Route_Select_Inventory::seedFirstRun();
    // Stands for a drive that was paid and then left: one entry takes the 900 coins and saves both
    // the open-drive flag and the amount to give back.
    Ledger::apply({LedgerKind::Fuel, -900, {{keys::ROUTE_COMP_OR_NOT_CHK, 1}, {keys::LAST_FUEL_VALUE, 900}}});
    const LedgerBooks before = Ledger::books();
    // The first visit refunds and clears the flag; the second must find nothing to return.
    for (int visit = 0; visit < 2; ++visit) {
        open("InventoryScreen");
        Destroy(root);
        world.step();
    }
    EXPECT_EQ(wallet(), rules::kFirstRunWallet);
    // One more entry for two visits: the refund is booked as its own payment, and the fuel entry
    // stays as it was.
    EXPECT_EQ(Ledger::books().entries, before.entries + 1);
    EXPECT_EQ(Ledger::books().balance(), wallet());
}

}  // namespace
}  // namespace tsim::test
