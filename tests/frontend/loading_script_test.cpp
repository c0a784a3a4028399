// The loading screen: where it goes, how it counts, when it lets the next scene in.
#include "MenuFixture.h"
#include "frontend/Loading_Script.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenery/AutoType.h"
#include "state/GameState.h"

namespace tsim::test {
namespace {

class LoadingTest : public MenuTest {
protected:
    LoadingTest() {
        for (int level = 0; level < 12; ++level) {
            if (level == 5) continue;  // a level whose scene is missing
            const std::string name = "level" + std::to_string(level);
            world.engine.scenes().registerScene(name, [this, name](Engine&) { world.create(name + "_marker"); });
        }
        world.engine.scenes().registerScene("HomeScene", [this](Engine&) { world.create("home_marker"); });
        world.engine.scenes().registerScene("Loading", [this](Engine&) {
            loading = world.create("LoadingScreen")->AddComponent<Loading_Script>();
            loading->Fill_Bar = world.create("Fill")->AddComponent<Image>();
            loading->Count_TXT = world.create("Count")->AddComponent<Text>();
            loading->Signal_Raw = world.create("Signal")->AddComponent<RawImage>();
            loading->Signal_Img = {"signal0", "signal1", "signal2", "signal3"};
            loading->Tips_TXT = world.create("Tip")->AddComponent<Text>();
            if (typedTip) {
                loading->Tips_TXT->gameObject().SetActive(false);
                loading->Tips_TXT->gameObject().AddComponent<AutoType>();
            }
        });
    }

    // Into the loading screen as a button would: the load takes effect at the next frame, where
    // the screen starts.
    void enterLoading() {
        world.engine.scenes().LoadScene("Loading");
        world.step();
    }
    std::string counterText() const { return loading->Count_TXT->text; }

    Loading_Script* loading = nullptr;
    bool typedTip = false;  // the tip types itself, as the game's loading screen does
};

TEST_F(LoadingTest, TheHandOverKeysAndTheLevelChooseTheNextScene) {
    struct Case {
        int next;
        int home;
        int level;
        const char* scene;
        int nextAfter;
        int homeAfter;
    };
    const Case cases[] = {
        {0, 0, 3, "level3", 0, 0},
        {0, 0, 0, "level0", 0, 0},
        {0, 0, 11, "level11", 0, 0},
        {1, 0, 3, "HomeScene", 1, 0},  // left for the home scene to open the route screen
        {0, 1, 3, "HomeScene", 0, 0},  // consumed here
        {1, 1, 3, "HomeScene", 1, 1},  // "next" wins and neither key is touched
        {2, 0, 3, "level3", 2, 0},     // only 1 is a hand-over
        {0, 0, 12, "HomeScene", 0, 0},
        {0, 0, -1, "HomeScene", 0, 0},
        {0, 0, 5, "HomeScene", 0, 0},  // no such scene: the menus rather than an endless wait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("next " + std::to_string(c.next) + ", home " + std::to_string(c.home) + ", level " +
                     std::to_string(c.level));
        PrefStore::useMemory();
        PrefStore::SetInt(keys::NEXT_LVL_CLICK, c.next);
        PrefStore::SetInt(keys::HOME_BTN_CLICK, c.home);
        GameManager::levelNo = c.level;
        EXPECT_EQ(Loading_Script::chooseNextScene(), c.scene);
        EXPECT_EQ(PrefStore::GetInt(keys::NEXT_LVL_CLICK), c.nextAfter);
        EXPECT_EQ(PrefStore::GetInt(keys::HOME_BTN_CLICK), c.homeAfter);
    }
    ASSERT_EQ(world.errors.size(), 1u) << "the missing level is reported";
    EXPECT_NE(world.errors[0].find("level5"), std::string::npos);
}

TEST_F(LoadingTest, TheCounterClimbsOnePerStepAndTheLevelActivatesOnlyAtNinetyNine) {
    GameManager::levelNo = 3;
    enterLoading();
    std::vector<std::string> shown;
    int frames = 0;
    while (sceneNow() == "Loading" && frames < 500) {
        shown.push_back(counterText());
        EXPECT_EQ(loading->Fill_Bar->fillAmount(), std::stof(shown.back()) / 100);
        EXPECT_EQ(world.objectsNamed("level3_marker"), 0) << "held back at " << shown.back();
        world.step();
        ++frames;
    }
    EXPECT_EQ(sceneNow(), "level3");
    EXPECT_EQ(world.objectsNamed("level3_marker"), 1);
    // 0 in the first two frames (the first step ends after the second frame's text), then one
    // more per frame, never 100; the level takes over in the frame after 99 is reached.
    ASSERT_EQ(frames, 100);
    EXPECT_EQ(shown[0], "0 %");
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(i - 1) + " %");
    EXPECT_EQ(shown.back(), "98 %") << "99 is reached in the last frame of the loading screen";
}

TEST_F(LoadingTest, ATipThatTypesItselfIsShownWholeBeforeTheLevelTakesOver) {
    GameManager::levelNo = 3;
    world.scriptRandom().push(0.3f);  // the longest tip, longer than the count's 99 frames at two frames a letter
    typedTip = true;
    enterLoading();
    const std::string whole = Loading_Script::tips()[1];
    std::string lastShown;
    int framesWhole = 0;
    for (int frames = 0; sceneNow() == "Loading" && frames < 1000; ++frames) {
        lastShown = loading->Tips_TXT->text;
        framesWhole += lastShown == whole ? 1 : 0;
        world.step();
    }
    EXPECT_EQ(sceneNow(), "level3");
    EXPECT_EQ(lastShown, whole) << "the level took over with the tip cut short";
    EXPECT_GE(framesWhole, static_cast<int>(Loading_Script::kTipReadSeconds * 60)) << "time to read it";
}

TEST_F(LoadingTest, ATipTooLongToTypeWithinTheCountIsShownWholeAndTheLevelComesWithTheCount) {
    GameManager::levelNo = 3;
    for (const float r : {0.0f, 0.3f, 0.6f, 0.99f}) {
        SCOPED_TRACE(r);
        world.scriptRandom().push(r);  // every tip: each takes longer to type and read than the count
        typedTip = true;
        enterLoading();
        const std::string whole = Loading_Script::tips()[static_cast<size_t>(r * 4)];
        int frames = 0;
        for (; sceneNow() == "Loading" && frames < 1000; ++frames) {
            EXPECT_EQ(loading->Tips_TXT->text, whole) << "frame " << frames;
            world.step();
        }
        EXPECT_EQ(sceneNow(), "level3");
        EXPECT_EQ(frames, 100) << "the level takes over as the count ends, as without a tip";
        GameManager::levelNo = 3;
    }
}

TEST_F(LoadingTest, ASlowFrameRateStillCountsOneStepPerFrame) {
    GameManager::levelNo = 2;
    enterLoading();
    world.step(50, 0.25);  // a quarter of a second a frame: far more than the step's wait
    EXPECT_EQ(sceneNow(), "Loading");
    EXPECT_EQ(counterText(), "49 %") << "the text shows the count each frame began with";
    world.step(49, 0.25);
    EXPECT_EQ(sceneNow(), "Loading") << "98 steps";
    world.step(2, 0.25);
    EXPECT_EQ(sceneNow(), "level2");
}

TEST_F(LoadingTest, StartingResetsTheDriveAndUnpauses) {
    GameManager::levelNo = 1;
    GameManager::speed = 70;
    gameState.isGameOver = true;
    GameManager::isTrainStop = true;
    Time::setTimeScale(0);
    enterLoading();
    EXPECT_EQ(GameManager::speed, 0);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_FALSE(GameManager::isTrainStop);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LoadingTest, TheTipComesFromTheRandomSource) {
    ScriptedRandom& random = world.scriptRandom();
    for (const float r : {0.0f, 0.3f, 0.6f, 0.99f}) random.push(r);
    for (int expected = 0; expected < 4; ++expected) {
        enterLoading();
        EXPECT_EQ(loading->Tips_TXT->text, Loading_Script::tips()[static_cast<size_t>(expected)]);
    }
    EXPECT_EQ(Loading_Script::tips()[2], "maintain your acuuracy above 90 and get more coins");
}

TEST_F(LoadingTest, TheSignalShowsItsFourFramesInTurnEveryThreeTenthsOfASecond) {
    enterLoading();
    std::vector<std::string> frames;
    // Long frames, so the screen is still up after six pictures (it leaves after 100 frames).
    const double dt = 0.05;
    world.runFor(0.15, dt);
    for (int i = 0; i < 6; ++i) {
        world.runFor(0.3, dt);
        frames.push_back(loading->Signal_Raw->texture);
    }
    ASSERT_EQ(sceneNow(), "Loading");
    EXPECT_EQ(frames, (std::vector<std::string>{"signal0", "signal1", "signal2", "signal3", "signal0", "signal1"}));
}

TEST_F(LoadingTest, TheLoadingSoundReplacesRainAndTheDriveLoop) {
    addSoundObject();
    sounds->Rain_Sound->Play();
    sounds->Playarea_BG->Play();
    enterLoading();
    EXPECT_FALSE(sounds->Rain_Sound->isPlaying());
    EXPECT_FALSE(sounds->Playarea_BG->isPlaying());
    EXPECT_TRUE(sounds->Loading_Sound->isPlaying());
}

TEST_F(LoadingTest, WithoutWidgetsTheLoadStillGoesThrough) {
    world.engine.scenes().registerScene("Loading", [this](Engine&) {
        loading = world.create("LoadingScreen")->AddComponent<Loading_Script>();
    });
    GameManager::levelNo = 4;
    enterLoading();
    world.step(110);
    EXPECT_EQ(sceneNow(), "level4");
}

TEST_F(LoadingTest, NextOnAResultPopupGoesHomeThroughTheLoadingScreen) {
    // "next" on a result popup: the loading screen takes the player home with the key intact.
    buildLevel();
    GameManager::levelNo = 3;
    GameManager::setLevelUnlocked(9);
    press("nextBtn");
    world.step();
    ASSERT_EQ(sceneNow(), "Loading");
    world.step(110);
    EXPECT_EQ(sceneNow(), "HomeScene");
    EXPECT_EQ(PrefStore::GetInt(keys::NEXT_LVL_CLICK), 1) << "the home scene consumes it";
    EXPECT_EQ(PrefStore::GetInt(keys::CURRENT_SELECTED_LEVEL), 4);
}

}  // namespace
}  // namespace tsim::test
