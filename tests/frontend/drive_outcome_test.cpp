// How a drive is settled: once, for the level being driven, booking nothing for a demo ride,
// and heard by every listener that is still there.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "driving/DriveOutcome.h"
#include "economy/Route_Select_Info.h"
#include "rules/LevelScene.h"

namespace tsim::test {
namespace {

class DriveOutcomeTest : public MenuTest {
protected:
    // A player half-way through: level 5 chosen and open, the last drive's fuel paid.
    void seedHalfWay() {
        PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, 5);
        PrefStore::SetInt(keys::UnlockedLevel, 5);
        PrefStore::SetInt(keys::LVL_COMPLETE, 4);
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 5000);
        PrefStore::SetInt(keys::LAST_FUEL_VALUE, 800);
        PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 0);
        PrefStore::SetInt(keys::TRAIN_REPAIR, 1);
        PrefStore::SetInt(keys::SELECTED_TRAIN, 1);
        PrefStore::SetInt(keys::trainCoach(1), 3);
    }
    void settle(bool completed) {
        if (completed) menus->levelCompleted();
        else {
            GameManager::failReason = "Train Crash";
            menus->gameOver();
        }
    }
};

TEST_F(DriveOutcomeTest, ADemoRideDrivesLevelOneAndBooksNothingWhicheverWayItEnds) {
    for (const bool completed : {true, false}) {
        SCOPED_TRACE(completed ? "completed" : "failed");
        seedHalfWay();
        world.create("RouteInfo")->AddComponent<Route_Select_Info>()->Demo_Play();
        world.step();
        ASSERT_EQ(SceneLoader::activeSceneName(), "Loading");
        buildLevel(rules::levelSceneName(GameManager::levelNo));
        EXPECT_EQ(GameManager::levelNo, 0) << "the HUD names the level driven";
        ASSERT_TRUE(DriveOutcome::demoRide());
        GameManager::Lvl_Horn_Earn = 400;

        settle(completed);
        EXPECT_TRUE(DriveOutcome::settled());
        EXPECT_TRUE(popups[completed ? GeneralFunctions::kCompletionPopup : GeneralFunctions::kFailurePopup]->activeSelf());
        EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), 5000);
        EXPECT_EQ(GameManager::Lvl_Total_Earning, 0);
        EXPECT_EQ(PrefStore::GetInt(keys::LVL_COMPLETE), 4);
        EXPECT_EQ(PrefStore::GetInt(keys::UnlockedLevel), 5);
        EXPECT_EQ(PrefStore::GetInt(keys::TRAIN_REPAIR), 1);
        EXPECT_EQ(PrefStore::GetInt(keys::trainQuestTotalCoach(1)), 0);

        // The next drive is a paid one again.
        buildLevel("level5");
        EXPECT_FALSE(DriveOutcome::demoRide());
    }
}

TEST_F(DriveOutcomeTest, ALevelSceneCreditsItsOwnLevelWhateverLevelIsSavedAsChosen) {
    PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, 11);
    PrefStore::SetInt(keys::UnlockedLevel, 0);
    buildLevel("level0");
    EXPECT_EQ(GameManager::levelNo, 0);
    menus->levelCompleted();
    EXPECT_EQ(PrefStore::GetInt(keys::LVL_COMPLETE), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::UnlockedLevel), 1);

    // The menus still take the saved choice.
    buildHome();
    EXPECT_EQ(GameManager::levelNo, 11);
}

TEST_F(DriveOutcomeTest, EveryLiveListenerHearsTheSettlementOnceAndAFaultyOneSparesTheOthers) {
    buildLevel();
    std::vector<std::string> heard;
    Component& faulty = *world.create("faulty")->AddComponent<Camera>();
    Component& gone = *world.create("gone")->AddComponent<Camera>();
    Component& steady = *world.create("steady")->AddComponent<Camera>();
    DriveOutcome::listen(faulty, [](const DriveSettlement&) { throw std::runtime_error("listener broke"); });
    DriveOutcome::listen(gone, [&](const DriveSettlement&) { heard.push_back("gone"); });
    DriveOutcome::listen(steady, [&](const DriveSettlement& s) { heard.push_back(s.completed ? "completed" : s.reason); });
    world.engine.destroy(&gone.gameObject());
    world.step();

    EXPECT_TRUE(DriveOutcome::fail("Signal Missed"));
    EXPECT_FALSE(DriveOutcome::complete());
    EXPECT_FALSE(DriveOutcome::fail("Train Crash"));
    EXPECT_EQ(heard, std::vector<std::string>{"Signal Missed"});
    EXPECT_EQ(GameManager::failReason, "Signal Missed");
    EXPECT_TRUE(popups[GeneralFunctions::kFailurePopup]->activeSelf()) << "the menus listen too";
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("listener broke"), std::string::npos) << world.errors[0];
}

TEST(LevelSceneTest, OnlyTheTwelveLevelScenesNameALevel) {
    struct Case {
        const char* scene;
        std::optional<int> level;
    };
    const Case cases[] = {
        {"level0", 0},         {"level11", 11},       {"level12", std::nullopt}, {"level", std::nullopt},
        {"level01", std::nullopt}, {"level-1", std::nullopt}, {"level+1", std::nullopt}, {"level3x", std::nullopt},
        {"HomeScene", std::nullopt}, {"Loading", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(rules::levelOfScene(c.scene), c.level) << c.scene;
}

}  // namespace
}  // namespace tsim::test
