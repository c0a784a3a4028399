#include "EconomyFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"

namespace tsim::test {
namespace {

class RoutesTest : public EconomyTest {
public:
    Route_Select_Info* openRoutes() {
        open("RouteSelectScreen");
        routes = root->GetComponent<Route_Select_Info>();
        return routes;
    }
    // Valid only after openRoutes, which sets routes; the pointer is replaced each time the screen
    // is opened.
    RectTransform& panel() { return *routes->Level_Panel; }
    Route_Select_Info* routes = nullptr;
};

TEST_F(RoutesTest, TheListShowsEveryRouteWithItsLength) {
    openRoutes();
    EXPECT_EQ(routes->Satabdi_RouteName_TXT[0]->text, "Mumbai - Surat");
    EXPECT_EQ(routes->Satabdi_RouteKM_TXT[0]->text, "30 km");
    EXPECT_EQ(routes->Rajdhani_RouteKM_TXT[2]->text, "134 km");
    EXPECT_EQ(routes->Duranto_RouteName_TXT[2]->text, "Howrah - Pune");
}

TEST_F(RoutesTest, TheChosenLevelPicksTheTrainTheRouteLengthTheTintAndOneHighlight) {
    struct Case {
        int level, train, km;
    };
    // Three levels share a train: level / 3 + 1 gives 1, 2, 3 and 4 for levels 0, 4, 8 and 11.
    const Case cases[] = {{0, 1, 30}, {4, 2, 80}, {8, 3, 102}, {11, 4, 134}};
    openRoutes();
    for (const Case& c : cases) {
        GameManager::levelNo = c.level;
        world.step();
        EXPECT_EQ(Route_Select_Inventory::TRAIN_INDEX, c.train) << c.level;
        EXPECT_EQ(routes->TrainType_Index, c.train);
        EXPECT_EQ(Route_Select_Inventory::Total_Route_KM, c.km);
        const Color tint = Route_Select_Info::groupTint(c.train);
        EXPECT_FLOAT_EQ(routes->Inventaty_BG[0]->color.r, tint.r);
        // Checks all twelve, so a highlight left over from the level before is caught.
        for (int l = 0; l < 12; ++l) {
            EXPECT_EQ(routes->SelectedLvl_Obj[l]->activeSelf(), l == c.level) << l;
            EXPECT_EQ(routes->SelectedRoute_Obj[l]->activeSelf(), l == c.level) << l;
        }
        world.step();  // the group's list follows the type of the frame before
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(routes->Train_Route_Obj[t - 1]->activeSelf(), t == c.train) << t;
    }
}

TEST_F(RoutesTest, TheUnlockScrollGlidesToTheGroupAndStopsWithinTenUnits) {
    struct Case {
        int level;
        float target, lower;
    };
    // Target and lower always add up to -2065, as in -678 - 1387, so the panel keeps its size.
    // Level 40 belongs to no group and gets the values of the first.
    const Case cases[] = {{1, 0, -2065}, {5, -678, -1387}, {7, -1356, -709}, {9, -2035, -30}, {40, 0, -2065}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        openRoutes();
        GameManager::levelNo = c.level;
        routes->Unlock_Animation();
        EXPECT_TRUE(routes->isnextpress);
        EXPECT_FLOAT_EQ(routes->lft_riht, c.target);
        // The lower edge is set at once; the upper one glides there over the following frames.
        EXPECT_FLOAT_EQ(panel().offsetMin().y, c.lower);
        world.runFor(4);
        EXPECT_FALSE(routes->isnextpress);
        // The upper offset has the opposite sign: for level 5 it ends near 678. The extra half
        // unit is a margin over the stopping distance of ten.
        EXPECT_NEAR(panel().offsetMax().y, -c.target, 10.5f);
        Destroy(root);
        world.step();
    }
}

TEST_F(RoutesTest, AScrollToWhereThePanelAlreadyIsEndsOnTheFirstFrame) {
    openRoutes();
    GameManager::levelNo = 0;
    routes->Unlock_Animation();
    world.step();
    EXPECT_FALSE(routes->isnextpress);
}

TEST_F(RoutesTest, ALevelTheListDoesNotHoldShowsTheLastRouteAndIsReportedOnce) {
    openRoutes();
    GameManager::levelNo = 99;
    world.step(5);
    // Level 99 is treated as 11, the last one, which belongs to train 4. Five frames must give one
    // report, not five.
    EXPECT_EQ(Route_Select_Inventory::TRAIN_INDEX, 4);
    EXPECT_TRUE(routes->SelectedLvl_Obj[11]->activeSelf());
    EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(RoutesTest, TheAllRoutesToggleShowsEveryListAndIsRemembered) {
    openRoutes();
    press("AllRoutesBtn");
    EXPECT_EQ(saved(keys::All_Route_Enable), 1);
    for (const Ref<SceneObject>& list : routes->Train_Route_Obj) EXPECT_TRUE(list->activeSelf());
    EXPECT_EQ(routes->Route_BT->texture, "toggle on");
    // The second call switches back, this time without the button.
    routes->All_Route_Diaplay();
    EXPECT_EQ(saved(keys::All_Route_Enable), 0);
    for (const Ref<SceneObject>& list : routes->Train_Route_Obj) EXPECT_FALSE(list->activeSelf()) << "for the rest of this frame";
    world.step();
    EXPECT_TRUE(routes->Train_Route_Obj[0]->activeSelf()) << "then the chosen group's list again";
    EXPECT_FALSE(routes->Train_Route_Obj[1]->activeSelf());
}

TEST_F(RoutesTest, TheArrowsScrollOneTrainGroupAtATimeAndStopAtTheFirstAndTheLast) {
    openRoutes();
    press("AllRoutesBtn");
    struct Step {
        bool down;
        int group;
        bool upUsable, downUsable;
    };
    const Step steps[] = {{true, 1, true, true}, {true, 2, true, true}, {true, 3, true, false}, {true, 3, true, false},
                          {false, 2, true, true}, {false, 1, true, true}, {false, 0, false, true}, {false, 0, false, true}};
    for (const Step& s : steps) {
        s.down ? routes->Scroll_Down() : routes->Scroll_Up();
        EXPECT_EQ(routes->groupInView(), s.group);
        EXPECT_FLOAT_EQ(routes->lft_riht, Route_Select_Info::kGroupScroll[s.group]);
        EXPECT_EQ(routes->Scroll_Up_BT->interactable, s.upUsable) << "group " << s.group;
        EXPECT_EQ(routes->Scroll_Down_BT->interactable, s.downUsable) << "group " << s.group;
    }
}

TEST_F(RoutesTest, TurningAllRoutesOffScrollsBackToTheChosenLevelsTrain) {
    GameManager::levelNo = 4;
    openRoutes();
    press("AllRoutesBtn");
    EXPECT_TRUE(routes->Scroll_Up_BT->gameObject().activeSelf());
    routes->Scroll_Down();
    routes->Scroll_Down();
    press("AllRoutesBtn");
    EXPECT_EQ(routes->groupInView(), 1);
    EXPECT_FALSE(routes->Scroll_Up_BT->gameObject().activeSelf());
}

TEST_F(RoutesTest, ANoticeGoesAfterAFewSeconds) {
    openRoutes();
    routes->showNotice("Nagpur - Nizamuddin is locked.");
    world.runFor(Route_Select_Info::kNoticeSeconds - 0.5);
    EXPECT_EQ(routes->Notice_TXT->text, "Nagpur - Nizamuddin is locked.");
    world.runFor(1);
    EXPECT_EQ(routes->Notice_TXT->text, "");
}

TEST_F(RoutesTest, TheDemoRideAlwaysStartsLevelZero) {
    openRoutes();
    // Any level but 0, to show that the demo replaces the choice.
    GameManager::levelNo = 7;
    press("DemoBtn");
    world.step();
    EXPECT_EQ(GameManager::levelNo, 0);
    EXPECT_EQ(sceneNow(), "Loading");
}

}  // namespace
}  // namespace tsim::test
