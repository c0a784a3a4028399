// The level map: locks and buttons from the open level, the stars shown and needed, the
// highlight of the chosen level and the panel's slide to a level.
#include "MenuFixture.h"
#include "frontend/Level_Manager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

class LevelMapTest : public MenuTest {
protected:
    void SetUp() override {
        SceneObject* map = world.create("LevelMap_Can");
        map->SetActive(false);
        levels = map->AddComponent<Level_Manager>();
        levels->Level_Panel = world.create("Level_Panel", map)->AddComponent<RectTransform>();
        levels->totalStar_Img = {"stars0", "stars1", "stars2", "stars3"};
        levels->Total_Star_TXT = world.create("Total_Star_TXT", map)->AddComponent<Text>();
        for (int k = 0; k < Level_Manager::kMapLevels; ++k) {
            const std::string n = std::to_string(k);
            levels->starLevel.emplace_back(world.create("StarImage" + n, map)->AddComponent<RawImage>());
            levels->SelectedLvl_Obj.emplace_back(world.create("Selected" + n, map));
            levels->SelectedLvl_Obj.back()->SetActive(false);
            levels->Lock_Obj.emplace_back(world.create("Lock" + n, map));
            levels->Star_Obj.emplace_back(world.create("Stars" + n, map));
            levels->LVL_BTN.emplace_back(world.create("LevelBtn" + n, map)->AddComponent<Button>());
            levels->NeedStar_TXT.emplace_back(world.create("NeedStar" + n, map)->AddComponent<Text>());
            levels->Done_Obj.emplace_back(world.create("Done" + n, map));
            levels->Lock_TXT.emplace_back(world.create("Why" + n, map)->AddComponent<Text>());
            for (int slot = 1; slot <= Level_Manager::kStarSlots; ++slot)
                levels->Star_Slots.emplace_back(world.create("Slot" + n + "_" + std::to_string(slot), map)->AddComponent<RawImage>());
        }
        levels->Star_Slot_Img = {"empty", "filled"};
        this->map = map;
    }
    void open() {
        map->SetActive(true);
        world.step();
    }
    bool locked(int k) const { return levels->Lock_Obj[k]->activeSelf(); }
    bool playable(int k) const { return levels->LVL_BTN[k]->interactable; }

    SceneObject* map = nullptr;
    Level_Manager* levels = nullptr;
};

TEST_F(LevelMapTest, LevelsUpToTheOpenOneArePlayableAndTheRestLocked) {
    struct Case {
        int unlocked;
        int lastOpen;      // on the map
        bool reported;     // a saved value out of range is a scene error, once for the map
    };
    const Case cases[] = {{0, 0, false}, {3, 3, false}, {9, 9, false}, {10, 10, false}, {11, 11, false}, {99, 11, true}, {-1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        world.errors.clear();
        map->SetActive(false);
        PrefStore::SetInt(keys::UnlockedLevel, c.unlocked);
        open();
        levels->starCalculate();  // a second refresh reports nothing more
        for (int k = 0; k < Level_Manager::kMapLevels; ++k) {
            const bool open = k <= c.lastOpen;
            EXPECT_EQ(locked(k), !open) << "level " << k;
            EXPECT_EQ(playable(k), open) << "level " << k;
            EXPECT_EQ(levels->Star_Obj[k]->activeSelf(), open) << "level " << k;
            EXPECT_EQ(levels->Lock_TXT[k]->text, open ? "" : "Finish level " + std::to_string(k) + " to open it");
        }
        EXPECT_EQ(world.errors.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(PrefStore::GetInt(keys::UnlockedLevel), c.unlocked) << "the saved value is left as it was";
    }
}

TEST_F(LevelMapTest, AFreshMapShowsNoStarsOfThirtyAndTheStarsEachLevelNeeds) {
    open();
    EXPECT_EQ(levels->Total_Star_TXT->text, "0/30");
    EXPECT_EQ(PrefStore::GetInt(keys::ALL_LVL_STAR), 0);
    const int needs[] = {0, 2, 4, 7, 8, 10, 13, 17, 21, 25};
    for (int k = 0; k < Level_Manager::kNeedStarLevels; ++k) {
        EXPECT_EQ(levels->NeedStar_TXT[k]->text, std::to_string(needs[k]));
        EXPECT_EQ(PrefStore::GetInt(keys::lvlNeedStar(k)), needs[k]);
        EXPECT_EQ(levels->starLevel[k]->texture, "stars0");
    }
}

TEST_F(LevelMapTest, StoredStarsPickEachLevelsPictureAndAddUp) {
    // Levels 0 and 4 hold 3 and 2 stars and the others none, which gives the 5 of 30 below.
    GameManager::setStarCalculate(0, 3);
    GameManager::setStarCalculate(4, 2);
    open();
    EXPECT_EQ(levels->starLevel[0]->texture, "stars3");
    EXPECT_EQ(levels->starLevel[4]->texture, "stars2");
    EXPECT_EQ(levels->Total_Star_TXT->text, "5/30");
}

TEST_F(LevelMapTest, EveryLevelHasThreeStarSlotsFilledUpToItsStoredStars) {
    const int stored[Level_Manager::kMapLevels] = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 2, 3};
    for (int k = 0; k < Level_Manager::kMapLevels; ++k) GameManager::setStarCalculate(k, stored[k]);
    open();
    for (int k = 0; k < Level_Manager::kMapLevels; ++k)
        for (int slot = 0; slot < Level_Manager::kStarSlots; ++slot)
            EXPECT_EQ(levels->Star_Slots[static_cast<size_t>(k * Level_Manager::kStarSlots + slot)]->texture,
                      slot < stored[k] ? "filled" : "empty")
                << "level " << k << " slot " << slot;
}

TEST_F(LevelMapTest, OnlyTheLevelsDrivenToTheirEndAreMarkedDone) {
    for (int k : {0, 4, 11}) PrefStore::SetInt(keys::levelDone(k), 100);
    PrefStore::SetInt(keys::LVL_COMPLETE, 11);  // the highest completed says nothing of the others
    open();
    for (int k = 0; k < Level_Manager::kMapLevels; ++k)
        EXPECT_EQ(levels->Done_Obj[k]->activeSelf(), k == 0 || k == 4 || k == 11) << "level " << k;
}

TEST_F(LevelMapTest, AStarCountWithoutAPictureIsReportedAndTheOtherLevelsStillShowTheirs) {
    // There are pictures for 0 to 3 stars only, so 7 has none. Level 3 comes after the bad entry
    // and shows that the refresh carries on past it.
    GameManager::setStarCalculate(2, 7);
    GameManager::setStarCalculate(3, 1);
    open();
    EXPECT_FALSE(world.errors.empty());
    EXPECT_EQ(levels->starLevel[3]->texture, "stars1");
}

TEST_F(LevelMapTest, OnlyTheChosenLevelIsHighlightedAndALevelBeyondTheMapHighlightsNone) {
    GameManager::levelNo = 4;
    open();
    for (int k = 0; k < Level_Manager::kMapLevels; ++k) EXPECT_EQ(levels->SelectedLvl_Obj[k]->activeSelf(), k == 4);
    GameManager::levelNo = 11;
    world.step();
    for (int k = 0; k < Level_Manager::kMapLevels; ++k) EXPECT_EQ(levels->SelectedLvl_Obj[k]->activeSelf(), k == 11);
    GameManager::levelNo = 12;
    world.step();
    for (int k = 0; k < Level_Manager::kMapLevels; ++k) EXPECT_FALSE(levels->SelectedLvl_Obj[k]->activeSelf());
    EXPECT_TRUE(world.errors.empty());
}

TEST_F(LevelMapTest, ASlideEndsWithTheLeftEdgeNearItsTargetAndTheRightEdgeExactly) {
    const std::pair<int, float> cases[] = {{0, 0},        {1, -333},     {2, -1033},    {5, -3133}, {8, -5233},
                                           {9, -5482},    {10, -6182},   {11, -6882},   {12, 0},    {-1, 0}};
    for (const auto& [level, target] : cases) {
        SCOPED_TRACE(level);
        open();
        GameManager::levelNo = level;
        levels->Unlock_Animation();
        EXPECT_EQ(levels->Level_Panel->offsetMax(), Vec2(target + Level_Manager::kPanelOverhang, 0)) << "set at once";
        for (int frame = 0; frame < 600 && levels->sliding(); ++frame) world.step();
        EXPECT_FALSE(levels->sliding());
        EXPECT_NEAR(levels->Level_Panel->offsetMin().x, target, 10);
        EXPECT_EQ(levels->Level_Panel->offsetMax(), Vec2(target + Level_Manager::kPanelOverhang, 0));
    }
}

TEST_F(LevelMapTest, ASlideThatStartsWithinTenUnitsEndsInTheFirstFrameAfterOneStep) {
    open();
    // The left edge is 3 units from the target of level 2, already inside the stopping distance.
    // One step covers a tenth of the way: x goes from -1030 to -1030.3, and y from 20 to 18 on its
    // way to 0.
    levels->Level_Panel->setOffsetMin(Vec2(-1030, 20));
    GameManager::levelNo = 2;
    levels->Unlock_Animation();
    world.step();
    EXPECT_FALSE(levels->sliding());
    EXPECT_FLOAT_EQ(levels->Level_Panel->offsetMin().x, -1030 + (-1033 + 1030) * 0.1f);
    EXPECT_FLOAT_EQ(levels->Level_Panel->offsetMin().y, 18);
}

TEST_F(LevelMapTest, TheArrowsMoveTheViewTwoLevelsAndStopAtTheEnds) {
    open();
    levels->Slide_Left();
    EXPECT_EQ(levels->Level_Panel->offsetMax().x, Level_Manager::kPanelOverhang) << "already at the first level";
    for (int press = 0; press < 7; ++press) levels->Slide_Right();
    EXPECT_EQ(levels->Level_Panel->offsetMax().x, Level_Manager::slideTarget(11) + Level_Manager::kPanelOverhang)
        << "the last level";
    levels->Slide_Left();
    EXPECT_EQ(levels->Level_Panel->offsetMax().x, Level_Manager::slideTarget(9) + Level_Manager::kPanelOverhang);
}

}  // namespace
}  // namespace tsim::test
