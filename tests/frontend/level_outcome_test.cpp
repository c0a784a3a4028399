#include <gtest/gtest.h>

#include <string>

#include "driving/DriveScene.h"
#include "frontend/Complete_Dialog.h"
#include "frontend/EarnStarScript.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "scenery/Scalling.h"

namespace tsim {
namespace {

using test::kExactStep;

class LevelOutcomeTest : public ::testing::Test {
protected:
    // The comma expression seeds the player before the scene is constructed and then passes the
    // world on, because the scene needs the stored data when it is built.
    LevelOutcomeTest() : scene((test::seedPlayer(), world)) {
        world.step(1, kExactStep);
        // The turn flags are raised so that a test can tell which of them an outcome clears: a
        // failure drops the two first turns and leaves the second.
        GameManager::isFirstRightTurn = GameManager::isFirstLeftTurn = GameManager::isSecondRightTurn = true;
    }
    GeneralFunctions& menu() { return *scene.menu; }
    int wallet() const { return PrefStore::GetInt(keys::TOTAL_XP); }

    // The world is declared before the scene because members are constructed in that order and the
    // scene is built from the world; it is also destroyed after it.
    test::TestWorld world;
    test::DriveScene scene;
};

// ---- completion ----

TEST_F(LevelOutcomeTest, TheCompletionPaysTheFuelAndTheAccuracyBonusAndRepaysTheLoanFromTheBonus) {
    struct Case {
        const char* name;
        int fuel, accuracy, horn, wiper, loan;
        int bonus;  // what the accuracy earns on top of the fuel
        int walletGain, loanAfter;
    };
    const Case cases[] = {
        {"no accuracy, no bonus", 400, 0, 0, 0, 0, 0, 400, 0},
        {"full accuracy: half the fuel", 400, 100, 0, 0, 0, 200, 600, 0},
        {"32-bit product, truncated", 333, 77, 0, 0, 0, 128, 461, 0},
        {"horn and wiper on top", 400, 50, 400, 200, 0, 100, 1100, 0},
        {"a small loan is repaid in full", 400, 100, 0, 0, 150, 200, 450, 0},
        {"a loan equal to the bonus takes the bonus", 400, 100, 0, 0, 200, 200, 400, 0},
        {"a larger loan takes only the bonus", 400, 100, 0, 0, 1000, 200, 400, 800},
        {"a larger loan with bonuses", 400, 100, 200, 200, 1000, 200, 800, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorld w;
        test::seedPlayer();
        test::DriveScene s(w);
        w.step(1, kExactStep);
        PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 5000);
        PrefStore::SetInt(keys::LAST_FUEL_VALUE, c.fuel);
        PrefStore::SetInt(keys::Total_Borrow_Money, c.loan);
        GameManager::accuracy = c.accuracy;
        GameManager::Lvl_Horn_Earn = c.horn;
        GameManager::Lvl_Wiper_Earn = c.wiper;
        s.menu->levelCompleted();
        EXPECT_EQ(GameManager::Lvl_Acc_Earn, c.fuel + c.bonus);
        EXPECT_EQ(GameManager::Lvl_Total_Earning, c.fuel + c.bonus + c.horn + c.wiper);
        EXPECT_EQ(PrefStore::GetInt(keys::TOTAL_XP), 5000 + c.walletGain);
        EXPECT_EQ(PrefStore::GetInt(keys::Total_Borrow_Money), c.loanAfter);
    }
}

TEST_F(LevelOutcomeTest, TheCompletionShowsItsPopupPlaysItsSoundAndEndsTheDrive) {
    // One call on the menu is enough to end the drive everywhere: the popup, the sound, the
    // game-over flag and the controller's state all follow from it.
    menu().levelCompleted();
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_TRUE(scene.popups[GeneralFunctions::kCompletionPopup]->activeSelf());
    EXPECT_FALSE(scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    EXPECT_TRUE(scene.soundManager->LVL_Complete->isPlaying());
    EXPECT_EQ(scene.controller->state(), DriveState::Completed);
    EXPECT_TRUE(GameManager::isFirstRightTurn);  // only a failure clears the first turns
}

TEST_F(LevelOutcomeTest, TheCompletionOpensTheNextLevelOnlyFromTheHighestOpenOne) {
    struct Case {
        const char* name;
        int level, completedBefore, unlockedBefore;
        int completedAfter, unlockedAfter, routeCompletions;
    };
    const Case cases[] = {
        {"an older level opens nothing", 3, 2, 9, 3, 9, 0},
        {"below the best completed", 3, 6, 9, 6, 9, 0},
        {"the highest open level opens the next", 9, 8, 9, 9, 10, 1},
        {"level 10 opens level 11", 10, 9, 10, 10, 11, 1},
        {"nothing beyond level 11", 11, 10, 11, 11, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorld w;
        test::seedPlayer();
        test::DriveScene s(w);
        w.step(1, kExactStep);
        GameManager::levelNo = c.level;
        PrefStore::SetInt(keys::LVL_COMPLETE, c.completedBefore);
        PrefStore::SetInt(keys::UnlockedLevel, c.unlockedBefore);
        s.menu->levelCompleted();
        EXPECT_EQ(PrefStore::GetInt(keys::LVL_COMPLETE), c.completedAfter);
        EXPECT_EQ(GameManager::getLevelUnlocked(), c.unlockedAfter);
        EXPECT_EQ(PrefStore::GetInt(keys::trainQuestRouteComplete(1)), c.routeCompletions);
        for (int level = 0; level <= 11; ++level)
            EXPECT_EQ(PrefStore::GetInt(keys::levelDone(level)) != 0, level == c.level) << "only the driven level is marked done";
    }
}

TEST_F(LevelOutcomeTest, TheCompletionAdvancesTheDrivenTrainsQuestStatisticsAndClearsTheDrive) {
    // Train 2 is chosen so that the last check can show that nothing was written under train 1.
    PrefStore::SetInt(keys::SELECTED_TRAIN, 2);
    PrefStore::SetInt(keys::trainQuestTotalDriveKm(2), 100);
    PrefStore::SetInt(keys::trainCoach(2), 5);
    PrefStore::SetInt(keys::trainQuestMinAccuracy(2), 70);
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 3);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 1);
    // Level 10 gets an absurd 50 stars so that counting it by mistake would show. The ten levels 0
    // to 9 with 2 stars each make the expected 20.
    for (int level = 0; level <= 10; ++level) GameManager::setStarCalculate(level, level == 10 ? 50 : 2);
    // The distance is cut to whole kilometres before it is added: 100 + 37 = 137, not 138.
    Station_Distance_Count::TOTAL_Dist = 37.9f;
    GameManager::accuracy = 70;
    menu().levelCompleted();
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestTotalDriveKm(2)), 137);
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestTotalCoach(2)), 5);
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestMinAccuracy(2)), 70);  // equal counts as best
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::ALL_LVL_STAR), 20);  // levels 0 to 9 only
    EXPECT_FALSE(PrefStore::HasKey(keys::trainQuestTotalDriveKm(1)));
}

TEST_F(LevelOutcomeTest, ALowerAccuracyKeepsTheBestAndAnUnknownTrainWritesNoStatistics) {
    PrefStore::SetInt(keys::trainQuestMinAccuracy(1), 90);
    GameManager::accuracy = 60;
    menu().levelCompleted();
    EXPECT_EQ(PrefStore::GetInt(keys::trainQuestMinAccuracy(1)), 90);

    // The second half needs a fresh drive, as the first one is already settled.
    test::TestWorld w;
    test::seedPlayer();
    // Train 7 is selected before the scene is built, so the whole drive runs with a train that has
    // no statistics of its own.
    PrefStore::SetInt(keys::SELECTED_TRAIN, 7);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 100);
    // With only level 0 open, completing it opens level 1, which shows that skipping the
    // statistics does not skip the rest of the settlement.
    PrefStore::SetInt(keys::UnlockedLevel, 0);
    test::DriveScene s(w);
    w.step(1, kExactStep);
    s.menu->levelCompleted();
    // The whole store is searched instead of a few known keys, so any statistic written for this
    // train is found.
    for (const auto& entry : PrefStore::entries()) EXPECT_EQ(entry.key.find("TRAIN_7"), std::string::npos) << entry.key;
    EXPECT_EQ(GameManager::getLevelUnlocked(), 1);  // the level still opens
    EXPECT_GT(PrefStore::GetInt(keys::TOTAL_XP), 0);
}

TEST_F(LevelOutcomeTest, TheCompletionKeepsTheLevelsBestStarsForItsCardOnTheMap) {
    struct Case {
        const char* what;
        int stored, accuracy;
        int kept;
    };
    for (const Case c : {Case{"a first drive earns one star for finishing", 0, 10, 1},
                         Case{"60 % earns a second", 0, 60, 2},
                         Case{"80 % earns the third", 1, 80, 3},
                         Case{"a weaker drive takes nothing away", 3, 0, 3},
                         Case{"a damaged count above three reads as three", 50, 70, 3},
                         Case{"a damaged negative count is replaced", -4, 0, 1}}) {
        test::TestWorld w;  // a drive is settled once: each case drives its own
        test::seedPlayer();
        test::DriveScene s(w);
        w.step(1, kExactStep);
        GameManager::levelNo = 4;
        GameManager::setStarCalculate(4, c.stored);
        GameManager::setStarCalculate(5, 2);
        GameManager::accuracy = c.accuracy;
        s.menu->levelCompleted();
        EXPECT_EQ(GameManager::getStarCalculate(4), c.kept) << c.what;
        EXPECT_EQ(GameManager::getStarCalculate(5), 2) << c.what << ": another level's stars stay";
        EXPECT_EQ(PrefStore::GetInt(keys::ALL_LVL_STAR), c.kept + 2) << c.what;
    }
}

// ---- failure ----

TEST_F(LevelOutcomeTest, AFailureRefundsTheFuelKeepsTheBonusesAndNeedsARepair) {
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 300);
    PrefStore::SetInt(keys::Total_Borrow_Money, 500);
    PrefStore::SetInt(keys::TRAIN_REPAIR, 1);
    PrefStore::SetInt(keys::SAVE_LAST_STOP, 2);
    PrefStore::SetInt(keys::ROUTE_COMP_OR_NOT_CHK, 1);
    GameManager::Lvl_Horn_Earn = 200;
    GameManager::Lvl_Wiper_Earn = 400;
    GameManager::accuracy = 100;
    menu().gameOver();
    EXPECT_EQ(wallet(), 1900);
    EXPECT_EQ(GameManager::Lvl_Acc_Earn, 300);
    EXPECT_EQ(GameManager::Lvl_Total_Earning, 900);
    EXPECT_EQ(PrefStore::GetInt(keys::Total_Borrow_Money), 500);
    EXPECT_EQ(PrefStore::GetInt(keys::TRAIN_REPAIR), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::SAVE_LAST_STOP), 0);
    EXPECT_EQ(PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK), 0);
    EXPECT_TRUE(GameManager::isGameOver);
    EXPECT_FALSE(GameManager::isFirstRightTurn);
    EXPECT_FALSE(GameManager::isFirstLeftTurn);
    EXPECT_TRUE(GameManager::isSecondRightTurn);
    EXPECT_TRUE(scene.popups[GeneralFunctions::kFailurePopup]->activeSelf());
    EXPECT_EQ(scene.controller->state(), DriveState::Failed);
}

TEST_F(LevelOutcomeTest, ADriveIsSettledOnceWhateverEndsItAgain) {
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 300);
    menu().gameOver();
    menu().gameOver();
    menu().levelCompleted();
    EXPECT_EQ(wallet(), 1300);
    EXPECT_FALSE(scene.popups[GeneralFunctions::kCompletionPopup]->activeSelf());
    EXPECT_EQ(scene.controller->state(), DriveState::Failed);
}

TEST_F(LevelOutcomeTest, ThePopupMissingIsReportedAndTheDriveIsStillSettled) {
    // Only the entries 0 and 1 are left, so the index of the failure popup lies outside the list.
    // The money must be settled regardless, and the one error has to name the list that is too
    // short.
    scene.menu->popupBG.resize(2);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 300);
    menu().gameOver();
    EXPECT_EQ(wallet(), 300);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("popupBG"), std::string::npos) << world.errors[0];
}

TEST_F(LevelOutcomeTest, BothOutcomesWaitASecondForTheInterstitial) {
    menu().gameOver();
    EXPECT_TRUE(menu().IsRoutineRunning("Int_ADS_Delay"));
    // The routine waits one second; the extra 0.05 lets the frame that ends the wait run as well.
    world.runFor(1.05, kExactStep);
    EXPECT_FALSE(menu().IsRoutineRunning("Int_ADS_Delay"));
}

// ---- route details ----

TEST_F(LevelOutcomeTest, TheRouteDetailsOfEachLevelAndNoneBeyond) {
    struct Case {
        int level;
        const char *from, *to, *time;
        int stops, signals, hornWiper;
    };
    // The levels come in groups of three that form a closed round trip. Levels 0 to 2, for
    // example, go from Mumbai to Surat, on to Ahmedabad and back to Mumbai.
    const Case cases[] = {{0, "Mumbai", "Surat", "00:40", 2, 0, 2},           {1, "Surat", "Ahmedabad", "01:30", 3, 1, 5},
                          {2, "Ahmedabad", "Mumbai", "05:30", 4, 0, 7},       {3, "Pune", "Bhusaval", "04:50", 3, 1, 5},
                          {4, "Bhusaval", "Howrah", "04:40", 4, 2, 8},        {5, "Howrah", "Pune", "05:28", 6, 3, 9},
                          {6, "Delhi", "Ahmedabad", "05:58", 3, 1, 5},        {7, "Ahmedabad", "Mumbai", "05:37", 4, 2, 7},
                          {8, "Mumbai", "Delhi", "06:26", 6, 2, 8},           {9, "Chennai", "Nagpur", "07:10", 3, 1, 6},
                          {10, "Nagpur", "Nizamuddin", "05:37", 4, 2, 8},     {11, "Nizamuddin", "Chennai", "06:26", 6, 3, 11}};
    for (const Case& c : cases) {
        GameManager::levelNo = c.level;
        menu().nextLeveldetails();
        EXPECT_EQ(GameManager::fromStationName, c.from) << c.level;
        EXPECT_EQ(GameManager::toStationName, c.to) << c.level;
        EXPECT_EQ(GameManager::totalTimeDisplay, c.time) << c.level;
        EXPECT_EQ(GameManager::totalStartion, c.stops) << c.level;
        EXPECT_EQ(GameManager::totalSignal, c.signals) << c.level;
        EXPECT_EQ(GameManager::totalHorn_Wiper, c.hornWiper) << c.level;
    }
    // A level outside 0 to 11 changes nothing, so the details of level 11, set by the last row
    // above, are still there. This covers the first level past the end, one far past it and a
    // negative one.
    for (int beyond : {12, 40, -1}) {
        GameManager::levelNo = beyond;
        menu().nextLeveldetails();
        EXPECT_EQ(GameManager::fromStationName, "Nizamuddin") << beyond;
        EXPECT_EQ(GameManager::totalHorn_Wiper, 11) << beyond;
    }
}

// ---- the completion popup's stars and double coins ----

struct Popup {
    // Everything is wired while the popup is hidden, so the dialog first acts when a test
    // activates it. The dialog is given only the button; the pulse sits on the same object and is
    // kept here just to check that it stops.
    explicit Popup(test::TestWorld& world) {
        SceneObject* popup = hidden(world, "CompletePopup");
        for (int i = 0; i < 3; ++i) stars.push_back(test::hidden(world, "Star" + std::to_string(i), popup));
        dialog = popup->AddComponent<Complete_Dialog>();
        for (SceneObject* s : stars) dialog->Fill_Star_Obj.emplace_back(s);
        SceneObject* buttonObject = world.create("BT_DoubleXP", popup);
        button = buttonObject->AddComponent<Button>();
        pulse = buttonObject->AddComponent<Scalling>();
        dialog->BT_DoubleXP = button;
        object = popup;
    }
    static SceneObject* hidden(test::TestWorld& world, const std::string& name) { return test::hidden(world, name); }
    // Writes the stars as text in list order, so two lit stars read "**." and a gap such as "*.*"
    // would show too.
    std::string shown() const {
        std::string s;
        for (const SceneObject* star : stars) s += star->activeSelf() ? '*' : '.';
        return s;
    }
    SceneObject* object = nullptr;
    std::vector<SceneObject*> stars;
    Complete_Dialog* dialog = nullptr;
    Button* button = nullptr;
    Scalling* pulse = nullptr;
};

TEST_F(LevelOutcomeTest, ThePopupShowsOneTwoOrThreeStarsForTheAccuracy) {
    Popup popup(world);
    struct Case {
        int accuracy;
        const char* stars;
    };
    // The limits are 60 for the second star and 80 for the third, each tested on both sides. Even
    // an accuracy of 0 earns one star.
    for (const Case c : {Case{0, "*.."}, Case{59, "*.."}, Case{60, "**."}, Case{79, "**."}, Case{80, "***"}, Case{100, "***"}}) {
        GameManager::accuracy = c.accuracy;
        // The stars are set inside this call, with no frame in between, so each activation picks
        // up the current accuracy.
        popup.object->SetActive(true);
        EXPECT_EQ(popup.shown(), c.stars) << c.accuracy;
        popup.object->SetActive(false);
    }
}

TEST_F(LevelOutcomeTest, DoubleCoinsPayTheDrivesCoinsOnceAfterTheVideoAndStopThePulse) {
    Popup popup(world);
    popup.object->SetActive(true);
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
    GameManager::Lvl_XP = 150;
    GameManager::Lvl_Total_Earning = 2400;
    popup.dialog->BT_Double_XP_Completed();
    EXPECT_EQ(wallet(), 1000) << "without the video nothing is paid";
    EXPECT_TRUE(popup.button->interactable);
    popup.dialog->BT_Double_XP();
    EXPECT_EQ(wallet(), 1000);
    EXPECT_TRUE(scene.soundManager->BT_Sound->isPlaying());
    EXPECT_EQ(PrefStore::GetFloat(keys::WATCH_VIDEO_CALL), 4.0f) << "the button asks for a video";
    popup.dialog->BT_Double_XP_Completed();
    EXPECT_EQ(wallet(), 3400);
    EXPECT_EQ(PrefStore::GetFloat(keys::WATCH_VIDEO_CALL), 0.0f);
    EXPECT_EQ(GameManager::Lvl_XP, 300);
    EXPECT_FALSE(popup.button->interactable);
    EXPECT_FALSE(popup.pulse->enabled());
    popup.dialog->BT_Double_XP_Completed();
    EXPECT_EQ(wallet(), 3400) << "a second report of the same reward pays nothing";
    EXPECT_EQ(GameManager::Lvl_XP, 300);
}

// ---- stars of every level ----

TEST_F(LevelOutcomeTest, EachLevelShowsThePictureOfItsStoredStars) {
    SceneObject* screen = test::hidden(world, "LevelStars");
    auto* stars = screen->AddComponent<EarnStarScript>();
    stars->totalStar = {"stars0", "stars1", "stars2", "stars3"};
    for (int i = 0; i < 4; ++i) stars->starLevel.emplace_back(world.create("Level" + std::to_string(i), screen)->AddComponent<Image>());
    // The counts are stored before the screen is shown, because the pictures are chosen when it is
    // activated.
    GameManager::setStarCalculate(1, 2);
    GameManager::setStarCalculate(2, 9);  // no picture for nine stars
    GameManager::setStarCalculate(3, 3);
    screen->SetActive(true);
    EXPECT_EQ(stars->starLevel[0]->sprite, "stars0");
    EXPECT_EQ(stars->starLevel[1]->sprite, "stars2");
    EXPECT_EQ(stars->starLevel[2]->sprite, "");
    EXPECT_EQ(stars->starLevel[3]->sprite, "stars3");
    // The sum takes the stored counts as they are, including the 9 that has no picture: 0 + 2 + 9
    // + 3 = 14.
    EXPECT_EQ(stars->starSum(), 14);
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("totalStar"), std::string::npos) << world.errors[0];
}

// ---- the paid retry ----

TEST_F(LevelOutcomeTest, ARetryWithEnoughCoinsPaysTheFuelAgainAndReloadsTheLevel) {
    bool loaded = false;
    world.engine.scenes().registerScene("Loading", [&](Engine&) { loaded = true; });
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 1000);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 400);
    Sound_Manager& sound = *scene.soundManager;
    sound.BT_XP_Require_For_LVL_OPEN();
    EXPECT_TRUE(sound.LVL_Require_XP_Canvas->activeSelf());
    EXPECT_FALSE(sound.Not_Enough_Can->activeSelf());
    EXPECT_TRUE(sound.BT_Sound->isPlaying());
    sound.BT_XP_Require_Claim();
    EXPECT_FALSE(sound.LVL_Require_XP_Canvas->activeSelf());
    EXPECT_EQ(wallet(), 600);
    EXPECT_EQ(PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK), 1);
    EXPECT_FALSE(loaded);  // after the frame
    world.step(1, kExactStep);
    EXPECT_TRUE(loaded);
}

TEST_F(LevelOutcomeTest, ARetryWithoutEnoughCoinsOffersFreeCoinsAndTakesNothing) {
    bool loaded = false;
    world.engine.scenes().registerScene("Loading", [&](Engine&) { loaded = true; });
    PrefStore::Named::SetInt(keys::TOTAL_XP.name(), 399);
    PrefStore::SetInt(keys::LAST_FUEL_VALUE, 400);
    Sound_Manager& sound = *scene.soundManager;
    sound.BT_XP_Require_For_LVL_OPEN();
    EXPECT_TRUE(sound.Not_Enough_Can->activeSelf());
    EXPECT_FALSE(sound.LVL_Require_XP_Canvas->activeSelf());
    sound.BT_FreeXP();
    EXPECT_FALSE(sound.Not_Enough_Can->activeSelf());
    sound.NOT_XP_DIALOG_OPEN();
    EXPECT_TRUE(sound.Not_Enough_Can->activeSelf());
    sound.BT_XP_Require_Claim();  // the offer's button, should it still be reached
    world.step(1, kExactStep);
    EXPECT_EQ(wallet(), 399);
    EXPECT_EQ(PrefStore::GetInt(keys::ROUTE_COMP_OR_NOT_CHK), 0);
    EXPECT_FALSE(loaded);
}

// ---- content ----

TEST_F(LevelOutcomeTest, TheMenuBehavioursFieldsAreListedInDeclarationOrder) {
    // The list is compared by name and position, so adding, removing, renaming or moving a field
    // of GeneralFunctions means changing it here as well. The enabled field is left out of the
    // comparison.
    std::vector<std::string> names;
    for (const FieldInfo* f : TypeRegistry::get<GeneralFunctions>().fields())
        if (f->name != "enabled") names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "popupBG", "lockLevel", "unlockLevel", "starLevel", "variousTrainCamera", "detailsTxt",
                         "changeSoundButtons", "levelCompleteStar", "loadingSprite", "lightOnOff", "hornSound",
                         "travelSound", "breakSound", "trainBlastSound", "buttonClip", "soundButton", "musicButton",
                         "_ratedialog", "fogLight", "levelStarImg", "loadingImg", "lightImg", "isFirstRight",
                         "isSecondRight", "isFirstLeft", "isSecondLeft", "isThirdLeft", "isThirdRight", "isFourthRight",
                         "cameraCounter", "loadIndex", "isBackBtnPressed", "isLightOn"}));
}

}  // namespace
}  // namespace tsim
