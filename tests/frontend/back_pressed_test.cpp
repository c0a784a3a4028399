// The home scene's back key: the exit and rating popups on the home screen, one dialog closed
// per press elsewhere.
#include <map>

#include "MenuFixture.h"
#include "frontend/BACK_PRESSED.h"

namespace tsim::test {
namespace {

// In the order the back key closes them.
const std::vector<std::string> kClosingOrder = {
    "NotEnough_Can",      "Comming_Soon_Can", "BankLimit_Over_Can",     "Upgrade_Can",
    "ReturnFuel_Info_Can", "Info_Can",        "Comp_Last_Route_Can",    "RequireXP_Can",
    "RequireXP_BUY_Can",  "Setting_Can",      "Rate_Can",               "Moregame_Can",
    "RouteInfo_Can",      "Bank_info_Can1",   "Bank_info_Can2",         "Bank_info_Can3",
    "Freecoin_Video_Can", "QuestClaim_Require_Can", "QuestClaim_Require_Can2", "InventoryCheck_Can"};

// Gives the back key behaviour one plain object per panel, kept in a map by field name, so a test
// can open a panel and see which ones a press changed.
class BackPressedTest : public MenuTest {
protected:
    // The panels are assigned before the first step, so the behaviour finds its fields filled when
    // it starts. Home_Can alone is left active, which puts each test on the home screen unless it
    // hides that panel.
    void SetUp() override {
        addSoundObject();
        back = world.add<BACK_PRESSED>("BackKey");
        // Every panel field, set by name through the registry as the scene file does.
        const TypeInfo& type = back->typeInfo();
        // Walking the registry means a newly added panel field gets an object without a change
        // here; EveryPanelFieldIsListed then fails on the count until the tests take it into
        // account.
        for (const FieldInfo* field : type.fields()) {
            if (field->type->kind != FieldKind::ObjectRef) continue;
            SceneObject* panel = world.create(field->name);
            panel->SetActive(false);
            field->type->setRef(field->address(*back), panel);
            panels[field->name] = panel;
        }
        panels.at("Home_Can")->SetActive(true);
        world.step();
    }
    bool shown(const std::string& name) const { return panels.at(name)->activeSelf(); }
    // Home_Can stays up so that the next press is still handled as one on the home screen.
    void closeAll() {
        for (auto& [name, panel] : panels)
            if (name != "Home_Can") panel->SetActive(false);
    }

    BACK_PRESSED* back = nullptr;
    std::map<std::string, SceneObject*> panels;
};

TEST_F(BackPressedTest, EveryPanelFieldIsListed) {
    // The 20 dialogs of kClosingOrder plus Home_Can, Exit_Can and DailyReward_Can make 23.
    EXPECT_EQ(panels.size(), 23u);
    for (const std::string& name : kClosingOrder) EXPECT_EQ(panels.count(name), 1u) << name;
}

// The counter counts as 1 while unsaved. Presses at 1 and 2 open the exit popup and store 2 and 3;
// the press at 3 asks for a rating and stores 1, so the cycle repeats every three presses.
TEST_F(BackPressedTest, OnAFreshInstallTwoPressesOfferTheExitAndTheThirdAsksForARating) {
    std::vector<std::string> opened;
    std::vector<int> counts;
    for (int press = 0; press < 6; ++press) {
        backPress();
        opened.push_back(shown("Exit_Can") ? "exit" : shown("Rate_Can") ? "rate" : "none");
        counts.push_back(PrefStore::GetInt(keys::backclick));
        EXPECT_TRUE(sounds->BT_Sound->isPlaying()) << "a click with each popup";
        // The clip is far longer than the test, so without this stop the next check would pass on
        // the sound of an earlier press.
        sounds->BT_Sound->Stop();
        closeAll();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"exit", "exit", "rate", "exit", "exit", "rate"}));
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 1, 2, 3, 1}));
}

// With the rating given the counter no longer wraps: four presses take it from 1 to 5, past the 3
// that would otherwise ask for a rating.
TEST_F(BackPressedTest, OnceThePlayerHasRatedEveryPressOffersTheExit) {
    PrefStore::SetInt(keys::RATE_CLICK, 1);
    for (int press = 0; press < 4; ++press) {
        backPress();
        EXPECT_TRUE(shown("Exit_Can")) << press;
        EXPECT_FALSE(shown("Rate_Can"));
        closeAll();
    }
    EXPECT_EQ(PrefStore::GetInt(keys::backclick), 5);
}

TEST_F(BackPressedTest, NoKeyNoChange) {
    world.step(10);
    EXPECT_FALSE(shown("Exit_Can"));
    EXPECT_FALSE(PrefStore::HasKey(keys::backclick));
}

// The demo key is unset here. The press is swallowed whole: it neither closes the open dialog nor
// puts the exit popup over it, and makes no click.
TEST_F(BackPressedTest, BeforeTheInventoryDemoIsDoneNoDialogCloses) {
    panels.at("Setting_Can")->SetActive(true);
    backPress();
    EXPECT_TRUE(shown("Setting_Can"));
    EXPECT_FALSE(shown("Exit_Can"));
    EXPECT_FALSE(sounds->BT_Sound->isPlaying());
}

TEST_F(BackPressedTest, EachPressClosesTheFirstOpenDialogOfTheOrder) {
    PrefStore::SetInt(keys::FirstTime_Inventory_Demo, 100);
    panels.at("Home_Can")->SetActive(false);  // another screen is up, with every dialog over it
    for (const std::string& name : kClosingOrder) panels.at(name)->SetActive(true);
    for (size_t i = 0; i < kClosingOrder.size(); ++i) {
        backPress();
        // After press i exactly the dialogs up to i are closed. Press 0 hides only NotEnough_Can,
        // and press 19 hides the last one, InventoryCheck_Can.
        for (size_t j = 0; j < kClosingOrder.size(); ++j)
            EXPECT_EQ(shown(kClosingOrder[j]), j > i) << "press " << i << ": " << kClosingOrder[j];
        EXPECT_TRUE(sounds->BT_Sound->isPlaying());
        sounds->BT_Sound->Stop();
    }
    backPress();  // nothing left to close
    EXPECT_FALSE(sounds->BT_Sound->isPlaying());
}

TEST_F(BackPressedTest, TheExitPopupAndTheDailyRewardStayOpen) {
    PrefStore::SetInt(keys::FirstTime_Inventory_Demo, 100);
    for (const char* name : {"Exit_Can", "DailyReward_Can"}) {
        SCOPED_TRACE(name);
        closeAll();
        panels.at(name)->SetActive(true);
        // The default of 1 matches the counter's starting value, so the comparison also holds
        // while the key has never been saved.
        const int before = PrefStore::GetInt(keys::backclick, 1);
        backPress();
        EXPECT_TRUE(shown(name));
        EXPECT_EQ(PrefStore::GetInt(keys::backclick, 1), before) << "no popup is counted";
        EXPECT_FALSE(shown("Rate_Can"));
    }
}

TEST_F(BackPressedTest, OnTheHomeScreenADialogOverItIsClosedFirst) {
    PrefStore::SetInt(keys::FirstTime_Inventory_Demo, 100);
    panels.at("Setting_Can")->SetActive(true);
    backPress();
    EXPECT_FALSE(shown("Setting_Can"));
    EXPECT_FALSE(shown("Exit_Can"));
    backPress();
    EXPECT_TRUE(shown("Exit_Can"));
}

TEST_F(BackPressedTest, WithoutTheSoundObjectTheKeyStillWorks) {
    // The sounds pointer must not be used after this; the step lets the removal finish before the
    // key is pressed.
    world.engine.destroy(&sounds->gameObject());
    world.step();
    backPress();
    EXPECT_TRUE(shown("Exit_Can"));
    EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace tsim::test
