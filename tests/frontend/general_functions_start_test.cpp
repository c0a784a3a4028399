// What the menu behaviour sets up when a scene starts.
#include "MenuFixture.h"

namespace tsim::test {
namespace {

using MenuStartTest = MenuTest;

// The two keys are handed over by an earlier scene. Panel 2 is the route screen and panel 1 the
// shop. Only the exact value 1 opens a panel and is then set back to 0, so the row with 2 stays on
// the main menu and keeps its 2.
TEST_F(MenuStartTest, TheHandOverKeysOpenTheRouteScreenOrTheShop) {
    struct Case {
        int next, upgrade;
        int shownPanel;  // -1: the main menu stays
        int nextAfter, upgradeAfter;
    };
    const Case cases[] = {
        {0, 0, -1, 0, 0},
        {1, 0, 2, 0, 0},
        {0, 1, 1, 0, 0},
        {1, 1, 2, 0, 1},  // the route screen wins; the shop key waits for the next start
        {2, 0, -1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("next " + std::to_string(c.next) + ", upgrade " + std::to_string(c.upgrade));
        PrefStore::useMemory();
        PrefStore::SetInt(keys::NEXT_LVL_CLICK, c.next);
        PrefStore::SetInt(keys::Upgrade_SCR_CLICK, c.upgrade);
        buildHome();
        EXPECT_EQ(popups[0]->activeSelf(), c.shownPanel < 0);
        EXPECT_EQ(popups[1]->activeSelf(), c.shownPanel == 1);
        EXPECT_EQ(popups[2]->activeSelf(), c.shownPanel == 2);
        EXPECT_EQ(PrefStore::GetInt(keys::NEXT_LVL_CLICK), c.nextAfter);
        EXPECT_EQ(PrefStore::GetInt(keys::Upgrade_SCR_CLICK), c.upgradeAfter);
    }
}

TEST_F(MenuStartTest, ALevelLeavesTheHomeScenesHandOverFlagsAlone) {
    for (const auto key : {keys::NEXT_LVL_CLICK, keys::Upgrade_SCR_CLICK}) {
        SCOPED_TRACE(key);
        PrefStore::useMemory();
        PrefStore::SetInt(key, 1);
        buildLevel();
        // The start runs within this frame, so the keys are checked after a start that had the
        // chance to consume them.
        world.step();
        for (SceneObject* p : popups) EXPECT_FALSE(p->activeSelf());
        EXPECT_EQ(PrefStore::GetInt(key), 1) << "home still consumes it";
        EXPECT_TRUE(world.errors.empty());
    }
}

TEST_F(MenuStartTest, ASavedSwitchThatIsNeitherOnNorOffCountsAsOffIsReportedOnceAndKept) {
    PrefStore::SetInt(keys::SoundOnOff, 7);
    PrefStore::SetInt(keys::MusicOnOff, -1);
    // Neither 7 nor -1 is a known state, so the start reports one error for each switch, two in
    // all.
    buildHome();
    EXPECT_FALSE(GameManager::isSoundOnOff());
    EXPECT_EQ(world.errors.size(), 2u);
    EXPECT_EQ(PrefStore::GetInt(keys::SoundOnOff), 7) << "nothing written until the player presses";
    menus->soundOnOff();
    EXPECT_EQ(PrefStore::GetInt(keys::SoundOnOff), 0) << "a press turns it on";
}

TEST_F(MenuStartTest, TheChosenLevelComesBackFromTheStoreAfterTheOldLevelsDetails) {
    // Level 1 starts at Surat and level 8 at Mumbai, so the station name below tells which level
    // was held when the details were filled in. The start fills them first and reads the stored 8
    // afterwards.
    GameManager::levelNo = 1;
    PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, 8);
    buildHome();
    EXPECT_EQ(GameManager::levelNo, 8);
    EXPECT_EQ(GameManager::fromStationName, "Surat") << "the details are those of the level held before";
}

TEST_F(MenuStartTest, AScenesMenusKeepTheScreenAwakeClearTheTurnWindowsAndUnmute) {
    AudioListener::setVolume(0);
    world.engine.scenes().registerScene("level2", [this](Engine&) {
        addMenus();
        // The flags are raised while the scene is being built, before its first frame, so finding
        // them false later proves that the start cleared them.
        menus->isFirstRight = menus->isSecondLeft = menus->isFourthRight = true;
    });
    world.engine.scenes().loadNow("level2");
    world.step();
    EXPECT_EQ(GeneralFunctions::instance.get(), menus);
    EXPECT_TRUE(Device::screenSleep().neverSleeps());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(menus->isFirstRight);
    EXPECT_FALSE(menus->isSecondLeft);
    EXPECT_FALSE(menus->isFourthRight);
    EXPECT_EQ(menus->lightImg->sprite, "light_off");
}

TEST_F(MenuStartTest, TheLoadingSoundStopsWhenTheMenusStart) {
    addSoundObject();
    // The sound has to be playing before the home scene is built, or the check below would pass
    // without the menus doing anything.
    sounds->Loading_Sound->Play();
    buildHome();
    EXPECT_FALSE(sounds->Loading_Sound->isPlaying());
}

TEST_F(MenuStartTest, TheInstanceGoesWithItsScene) {
    buildLevel();
    ASSERT_TRUE(GeneralFunctions::instance);
    // Loading another scene destroys the level's objects, and the static instance must then test
    // false rather than point at a menu that is gone.
    world.engine.scenes().loadNow("Loading");
    EXPECT_FALSE(GeneralFunctions::instance);
}

}  // namespace
}  // namespace tsim::test
