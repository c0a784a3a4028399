// The two HUD label tables: every object name, what it shows, and the names that leave a label
// alone.
#include <functional>
#include <set>

#include "TrackFixture.h"
#include "driving/Calculated_TEXT_Lable.h"
#include "driving/GamePlayManager.h"
#include "driving/Station_Distance_Count.h"
#include "driving/TextLabelUpdateScript.h"
#include "economy/Route_Select_Inventory.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"
#include "state/ResetGameState.h"

namespace tsim::test {
namespace {

using GM = GameManager;

// Puts a label behaviour on an object with a given name, runs one frame and compares the text it
// wrote with the expected one. A LabelCase holds the name, the values to set first and the text to
// expect; a null setUp tests the values as they are after a reset. checkEveryRow() resets the
// shared state, plays each case through shown() and then compares the names it tested with the
// label class's own table. The remaining tests cover what a table cannot show: prices by train
// number, updates over several frames, renaming and a missing widget.
struct LabelCase {
    const char* name;
    std::function<void()> setUp;
    const char* shows;
};

// Written to the widget before the frame, so finding it afterwards proves that the label wrote
// nothing. That differs from a label that writes an empty text, as NEED_Upgrade does for a missed
// signal.
constexpr const char* kSceneText = "(as the scene set it)";

// Progress and throttle values that the labels read from the drive's other behaviours.
void resetDriveValues() {
    // These are statics, so a value set for one case would otherwise still be there for the next
    // case or the next test.
    Station_Distance_Count::NextStation = 0;
    Station_Distance_Count::TOTAL_Dist = 0;
    GamePlayManager::Train_Slider_Val = 0;
}

class HudLabelTest : public TrackTest {
protected:
    void TearDown() override {
        resetDriveValues();
        TrackTest::TearDown();
    }

    // What a label on an object of that name shows after one frame.
    template <class Label>
    std::string shown(const std::string& objectName) {
        SceneObject* o = world.create(objectName);
        o->AddComponent<Text>()->text = kSceneText;
        o->AddComponent<Label>();
        world.step();
        // The text is copied before the destroy because the widget goes away with its object.
        std::string text = o->GetComponent<Text>()->text;
        world.engine.destroy(o);
        // The extra frame lets the removal take effect before the next case creates another label
        // object.
        world.step();
        return text;
    }

    // Label must offer labels().rows(), because the table itself decides which names have to be
    // covered.
    template <class Label>
    void checkEveryRow(const std::vector<LabelCase>& cases) {
        std::set<std::string> tested;
        for (const LabelCase& c : cases) {
            // All three resets come before setUp, which may write to any of these places; run
            // later, they would wipe out the values under test.
            resetGameState();
            resetDriveValues();
            PrefStore::useMemory();
            if (c.setUp) c.setUp();
            EXPECT_EQ(shown<Label>(c.name), c.shows) << c.name;
            tested.insert(c.name);
        }
        // Comparing sets catches both gaps: a table row that has no case, and a case whose name
        // the table lacks. A name with several cases, such as TrainName, counts once.
        std::set<std::string> inTable;
        for (const LabelTable::Row& row : Label::labels().rows()) inTable.emplace(row.name);
        // This name is tested because it is absent from the table, so it has to be taken out
        // before the comparison.
        tested.erase("NotALabel");
        EXPECT_EQ(tested, inTable) << "every row of the table is tested, and only those";
    }
};

TEST_F(HudLabelTest, DrivingHudLabelsShowTheirValues) {
    checkEveryRow<TextLabelUpdateScript>({
        {"SpeedLimitTxt", nullptr, "0-50"},
        {"SpeedLimitTxt", [] { GM::speedLimit_Min = 40, GM::speedLimit = 100; }, "40-100"},
        {"NEXT_SpeedLimitTxt", [] { GM::NXT_speedLimit_Min = 20, GM::NXT_speedLimit = 60; }, "20-60"},
        {"fromStationName", [] { GM::fromStationName = "Pune"; }, "Pune"},
        {"TotalCoin_TXT", [] { PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 25000); }, "25000"},
        {"toStationName", [] { GM::toStationName = "Mumbai"; }, "Mumbai"},
        {"ObservationLbl", [] { GM::msgDisplay = "Signal Ahead"; }, "Signal Ahead"},
        {"totalTimeDisplay", [] { GM::totalTimeDisplay = "05:58"; }, "05:58"},
        {"totalStationDisplay", [] { GM::totalStartion = 7; }, "Stop - 7"},
        {"totalSignalDisplay", [] { GM::totalSignal = 3; }, "Signal - 3"},
        {"Level_From_To_Station", [] { GM::fromStationName = "Pune", GM::toStationName = "Mumbai"; }, "Pune To Mumbai"},
        {"Level_No_Show", [] { GM::levelNo = 2, Station_Distance_Count::NextStation = 1; }, "Level 3.2"},
        {"Level_No_Show", nullptr, "Level 1.1"},
        {"Level_No", [] { GM::levelNo = 11; }, "Level - 12"},
        {"Fail_Reason_TXT", [] { GM::failReason = "Signal Missed"; }, "Signal Missed"},
        {"Exc_Percent_TXT", [] { GamePlayManager::Train_Slider_Val = 49.5f; }, "50%"},
        {"Exc_Percent_TXT", [] { GamePlayManager::Train_Slider_Val = 57.8f; }, "58%"},
        {"Exc_Percent_TXT", [] { GamePlayManager::Train_Slider_Val = 100; }, "100%"},
        {"NEED_Upgrade", [] { GM::failReason = "Time Over"; }, "Upgrade your train & complete this level"},
        {"NEED_Upgrade", [] { GM::failReason = "Signal Missed"; }, ""},
        {"TrainName", [] { GM::levelNo = 0; }, "Shatabdi"},
        {"TrainName", [] { GM::levelNo = 2; }, "Shatabdi"},
        {"TrainName", [] { GM::levelNo = 3; }, "Duronto"},
        {"TrainName", [] { GM::levelNo = 8; }, "Garib Rath"},
        {"TrainName", [] { GM::levelNo = 9; }, "Rajdhani"},
        {"TrainName", [] { GM::levelNo = 11; }, "Rajdhani"},
        {"TrainName", [] { GM::levelNo = 12; }, kSceneText},
        {"TrainName", [] { GM::levelNo = -1; }, kSceneText},
        {"NotALabel", [] { GM::msgDisplay = "Signal Ahead"; }, kSceneText},
    });
}

// The distance keeps a fraction where there is one, 42.5, but shows 40 without a decimal point.
// TOTAL_SPIN feeds two labels, one with the words "Free Spin" and one with the bare number.
TEST_F(HudLabelTest, EarningsAndPreTripLabelsShowTheirValues) {
    // For the engine cost, train 1 has a price of 0 and the label writes it, while train 7 has no
    // price and the scene's text stays.
    checkEveryRow<Calculated_TEXT_Lable>({
        {"Accuracy_TXT", [] { GM::accuracy = 87; }, "87 %"},
        {"Lvl_Acc_Earn_Coin", [] { GM::Lvl_Acc_Earn = 1234; }, "1234"},
        {"Lvl_Horn_Earn_Coin", [] { GM::Lvl_Horn_Earn = 400; }, "400"},
        {"Lvl_Wiper_Earn_Coin", [] { GM::Lvl_Wiper_Earn = 200; }, "200"},
        {"Lvl_Total_Earning", [] { GM::Lvl_Total_Earning = 5600; }, "5600"},
        {"FUEL_PRICE_TXT", [] { PrefStore::SetInt(keys::LAST_FUEL_VALUE, 1800); }, "1800"},
        {"TOTAL_SPIN_TXT", [] { PrefStore::SetInt(keys::TOTAL_SPIN, 3); }, "Free Spin - 3"},
        {"TOTAL_SPIN_TXT", nullptr, "Free Spin - 0"},
        {"Total_Dist_TXT", [] { Station_Distance_Count::TOTAL_Dist = 42.5f; }, "Distance - 42.5 km"},
        {"Total_Dist_TXT", [] { Station_Distance_Count::TOTAL_Dist = 40; }, "Distance - 40 km"},
        {"Total_Borrow_Coin_TXT", [] { PrefStore::SetInt(keys::Total_Borrow_Money, 5000); }, "5000"},
        {"Q_CLAIM_TXT", [] { PrefStore::SetInt(keys::REMAIN_QUEST_CLAIM, 2); }, "2"},
        {"Total_Spin_CLAIM_TXT", [] { PrefStore::SetInt(keys::TOTAL_SPIN, 4); }, "4"},
        {"M_Coach_Number_TXT", [] { PrefStore::SetInt(keys::M_Coachs, 5); }, "5"},
        {"M_Passenger_TXT", [] { PrefStore::SetInt(keys::M_Pasengers, 320); }, "320"},
        {"M_Ticketrate_TXT", [] { PrefStore::SetInt(keys::M_TicketRate, 15); }, "15"},
        {"M_EarnProfit_TXT", [] { PrefStore::SetInt(keys::M_EarnProfit, 4800); },
         "You may earn up to <color=#AAFF08>4800</color> coin with this drive"},
        {"Engine_Cost_TXT_Borrow", [] { Route_Select_Inventory::TRAIN_INDEX = 3; }, "55000"},
        {"Engine_Cost_TXT_Borrow", [] { Route_Select_Inventory::TRAIN_INDEX = 7; }, kSceneText},
        {"Engine_Cost_TXT_Borrow", [] { Route_Select_Inventory::TRAIN_INDEX = 1; }, "0"},
        {"NotALabel", [] { GM::accuracy = 5; }, kSceneText},
    });
}

TEST(EngineCostLabelTest, ShowsTheEnginePriceOfTrainsOneToFourOnly) {
    // An empty optional means there is no price to show, which must stay distinct from the "0" of
    // train 1. The rows 0 and 5 lie just outside the valid range on either side.
    const std::pair<int, std::optional<std::string>> rows[] = {
        {1, "0"}, {2, "40000"}, {3, "55000"}, {4, "75000"}, {0, std::nullopt}, {5, std::nullopt}, {-1, std::nullopt}};
    for (const auto& [train, text] : rows) EXPECT_EQ(Calculated_TEXT_Lable::engineCostByTrain(train), text) << train;
}

// The second value, 99, would be missed by a label that wrote its text only when it started.
TEST_F(HudLabelTest, ALabelFollowsItsValueEveryFrameAndARenameSwitchesItsRow) {
    SceneObject* o = world.create("Accuracy_TXT");
    Text* text = o->AddComponent<Text>();
    o->AddComponent<Calculated_TEXT_Lable>();
    GM::accuracy = 100;
    world.step();
    EXPECT_EQ(text->text, "100 %");
    GM::accuracy = 99;
    world.step();
    EXPECT_EQ(text->text, "99 %");

    // The row has to be looked up by the object's current name; a row remembered from the first
    // frame would go on showing the accuracy.
    o->setName("Lvl_Horn_Earn_Coin");
    GM::Lvl_Horn_Earn = 200;
    world.step();
    EXPECT_EQ(text->text, "200");
}

// Both objects lack a Text, but NotALabel has no row and so nothing to write, which is why it
// causes no error.
TEST_F(HudLabelTest, ALabelObjectWithoutATextWidgetIsAReportedSceneError) {
    world.create("ObservationLbl")->AddComponent<TextLabelUpdateScript>();
    world.create("NotALabel")->AddComponent<TextLabelUpdateScript>();
    // Three frames give a repeated error the chance to show up, so the count of one proves that it
    // is not logged again.
    world.step(3);
    ASSERT_EQ(world.errors.size(), 1u) << "logged once, and only for a name the table knows";
    EXPECT_NE(world.errors[0].find("ObservationLbl"), std::string::npos) << world.errors[0];
}

}  // namespace
}  // namespace tsim::test
