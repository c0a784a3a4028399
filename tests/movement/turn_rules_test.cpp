#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "driving/GamePlayManager.h"
#include "frontend/GeneralFunctions.h"
#include "movement/AUTO_Turn.h"
#include "movement/LeftRight_BTN.h"
#include "movement/STOP_TURN.h"
#include "movement/TurnRules.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "state/GameManager.h"
#include "state/GameState.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// The flags and windows by the short names the level designers use.
bool& flag(const std::string& name) {
    // Holds pointers to the static members themselves, so writing through the returned reference
    // changes the flag that the rules read. An unknown name makes at() throw.
    static const std::map<std::string, bool*> flags = {
        {"R1", &GameManager::isFirstRightTurn}, {"R2", &GameManager::isSecondRightTurn},
        {"R3", &GameManager::isThridRightTurn}, {"R4", &GameManager::isFourthRightTurn},
        {"L1", &GameManager::isFirstLeftTurn},  {"L2", &GameManager::isSecondLeftTurn},
        {"L3", &GameManager::isThirdLeftTurn},  {"L4", &GameManager::isFourthLeftTurn}};
    return *flags.at(name);
}

const char* const kFlagNames[] = {"R1", "R2", "R3", "R4", "L1", "L2", "L3", "L4"};
const char* const kWindowNames[] = {"FirstRight", "SecondRight", "ThirdRight", "FourthRight",
                                    "FirstLeft",  "SecondLeft",  "ThirdLeft"};
const IntKey kTurnKeys[] = {keys::FIRST_RT, keys::FIRST_LT, keys::SECOND_RT, keys::SECOND_LT,
                                 keys::THIRD_RT, keys::THIRD_LT, keys::FORTH_RT,  keys::FORTH_LT};

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class TurnRulesTest : public ::testing::Test {
protected:
    // Derived fixtures call this before adding their own objects, because it replaces the store
    // and resets the state they build on.
    void SetUp() override {
        PrefStore::useMemory();
        resetGameState();
        windows = world.add<GeneralFunctions>("AllScripts");
        world.step();
    }

    void setFlags(const std::string& names) {
        for (const auto& n : words(names)) flag(n) = true;
    }
    void openWindows(const std::string& names) {
        for (const auto& n : words(names)) *turnWindow(n) = true;
    }
    std::string flagsSet() const {
        std::string out;
        for (const char* n : kFlagNames)
            if (flag(n)) out += out.empty() ? n : std::string(" ") + n;
        return out;
    }
    std::string windowsOpen() const {
        std::string out;
        for (const char* n : kWindowNames)
            if (*turnWindow(n)) out += out.empty() ? n : std::string(" ") + n;
        return out;
    }
    std::string keysWritten() const {
        std::string out;
        for (const IntKey& k : kTurnKeys)
            if (PrefStore::HasKey(k)) out += (out.empty() ? "" : " ") + std::string(k) + "=" + std::to_string(PrefStore::GetInt(k));
        return out;
    }

    test::TestWorld world;
    GeneralFunctions* windows = nullptr;
};

// One application of one rule, with the state before and after it. A taken turn closes its window,
// so openAfter is openBefore without that window; a refused turn leaves both windows and flags as
// they were.
struct RuleCase {
    const char* rule;  // "right" or "left"
    const char* openBefore;
    const char* flagsBefore;
    const char* flagsAfter;
    const char* openAfter;
    const char* savedKey;  // written as 1 when saving; empty when no turn is taken
};

// A later turn asks just for the one directly before it: with R2 set and R1 clear, SecondRight is
// refused but ThirdRight is taken and sets R3. Rows with the other side's windows open show that a
// rule ignores them.
const RuleCase kRuleCases[] = {
    {"right", "FirstRight", "", "R1", "", "FIRST_RT"},
    {"right", "SecondRight", "R1", "R1 R2", "", "SECOND_RT"},
    {"right", "SecondRight", "", "", "SecondRight", ""},  // needs the first right turn
    {"right", "ThirdRight", "R1 R2", "R1 R2 R3", "", "THIRD_RT"},
    {"right", "ThirdRight", "R1", "R1", "ThirdRight", ""},
    {"right", "FourthRight", "R1 R2 R3", "R1 R2 R3 R4", "", "FORTH_RT"},
    {"right", "FourthRight", "R1 R2", "R1 R2", "FourthRight", ""},
    // One turn per application: the first line wins, the later window stays open.
    {"right", "FirstRight SecondRight", "", "R1", "SecondRight", "FIRST_RT"},
    // A window waiting for its earlier turn does not block a later line.
    {"right", "SecondRight ThirdRight", "R2", "R2 R3", "SecondRight", "THIRD_RT"},
    {"right", "FirstLeft SecondLeft ThirdLeft", "L1 L2", "L1 L2", "FirstLeft SecondLeft ThirdLeft", ""},
    {"right", "", "", "", "", ""},
    {"left", "FirstLeft", "", "L1", "", "FIRST_LT"},
    {"left", "SecondLeft", "L1", "L1 L2", "", "SECOND_LT"},
    {"left", "SecondLeft", "", "", "SecondLeft", ""},
    {"left", "ThirdLeft", "L1 L2", "L1 L2 L3", "", "THIRD_LT"},
    {"left", "ThirdLeft", "L1", "L1", "ThirdLeft", ""},
    {"left", "FirstLeft SecondLeft", "", "L1", "SecondLeft", "FIRST_LT"},
    {"left", "SecondLeft ThirdLeft", "L2", "L2 L3", "SecondLeft", "THIRD_LT"},
    {"left", "FirstRight SecondRight", "R1", "R1", "FirstRight SecondRight", ""},
};

TEST_F(TurnRulesTest, EachRuleLineTakesOneTurnAndSavesOnlyWhenAsked) {
    for (const bool save : {true, false}) {
        for (const RuleCase& c : kRuleCases) {
            SCOPED_TRACE(std::string(c.rule) + " with " + c.openBefore + " open, flags " + c.flagsBefore +
                         (save ? ", saving" : ", not saving"));
            // The cases share one fixture, so store, flags and windows are cleared here; otherwise
            // a key or flag from one row would show up in the next.
            PrefStore::useMemory();
            resetGameState();
            for (const char* w : kWindowNames) *turnWindow(w) = false;
            openWindows(c.openBefore);
            setFlags(c.flagsBefore);

            const bool taken = std::string(c.rule) == "right" ? TurnRules::applyRightTurn(gameState.turnWindows, save)
                                                              : TurnRules::applyLeftTurn(gameState.turnWindows, save);
            EXPECT_EQ(taken, std::string(c.savedKey) != "");
            EXPECT_EQ(flagsSet(), c.flagsAfter);
            EXPECT_EQ(windowsOpen(), c.openAfter);
            // The && binds tighter than the ?:, so a key is expected only if the case both saves
            // and takes a turn. With FIRST_RT that gives "FIRST_RT=1" when saving and empty text
            // when not.
            EXPECT_EQ(keysWritten(), save && *c.savedKey ? std::string(c.savedKey) + "=1" : "");
        }
    }
}

TEST_F(TurnRulesTest, NoRuleEverSetsTheFourthLeftTurn) {
    for (const char* w : kWindowNames) *turnWindow(w) = true;
    // The right side needs four rounds and the left side three, so the fifth round also shows that
    // a side with no turns left changes nothing.
    for (int i = 0; i < 5; ++i) {  // each application takes the next junction of its side
        TurnRules::applyLeftTurn(gameState.turnWindows, true);
        TurnRules::applyRightTurn(gameState.turnWindows, true);
    }
    EXPECT_EQ(flagsSet(), "R1 R2 R3 R4 L1 L2 L3");
    EXPECT_FALSE(PrefStore::HasKey(keys::FORTH_LT));
}

TEST_F(TurnRulesTest, FreshDriveClearsEveryFlagAndWritesEveryKeyAsZero) {
    for (const char* n : kFlagNames) flag(n) = true;
    for (const IntKey& k : kTurnKeys) PrefStore::SetInt(k, 1);
    TurnRules::clearForFreshDrive();
    EXPECT_EQ(flagsSet(), "");
    EXPECT_EQ(keysWritten(), "FIRST_RT=0 FIRST_LT=0 SECOND_RT=0 SECOND_LT=0 THIRD_RT=0 THIRD_LT=0 FORTH_RT=0 FORTH_LT=0");
}

TEST_F(TurnRulesTest, ResumeRestoresExactlyTheKeysHoldingOne) {
    auto* controller = world.add<GamePlayManager>("Controller");
    world.step();
    // Only a stored value of exactly 1 counts as a taken turn: 2 and -1 restore as false. FORTH_LT
    // is honoured here although no turn rule writes it.
    PrefStore::SetInt(keys::FIRST_RT, 1);
    PrefStore::SetInt(keys::SECOND_RT, 2);  // not a taken turn
    PrefStore::SetInt(keys::FIRST_LT, 1);
    PrefStore::SetInt(keys::THIRD_LT, -1);
    PrefStore::SetInt(keys::FORTH_LT, 1);
    flag("R3") = true;  // a flag whose key is absent comes back false
    controller->Last_TurnCHECK();
    EXPECT_EQ(flagsSet(), "R1 L1 L4");
}

TEST_F(TurnRulesTest, SavedTurnsSurviveAStopAndAResumeButAutomaticOnesDoNot) {
    openWindows("FirstRight");
    // R1 is taken with saving and L1 without, so after the reset the store can bring back R1
    // alone.
    TurnRules::applyRightTurn(gameState.turnWindows, /*save=*/true);
    openWindows("FirstLeft");
    TurnRules::applyLeftTurn(gameState.turnWindows, /*save=*/false);
    EXPECT_EQ(flagsSet(), "R1 L1");
    resetGameState();  // a later start of the game
    TurnRules::restoreSaved();
    EXPECT_EQ(flagsSet(), "R1");
}

// ---- the gear ----

class TurnGearTest : public TurnRulesTest {
protected:
    // The picture and texture names are assigned before the step that starts the component, so its
    // first frames already find them. The 2 is stored before that step too, which lets the start
    // test see it replaced by 0.
    void SetUp() override {
        TurnRulesTest::SetUp();
        SceneObject* widget = world.create("Gear");
        picture = widget->AddComponent<RawImage>();
        gear = widget->AddComponent<LeftRight_BTN>();
        gear->GEAR_RAW = picture;
        // The gear value is the index into this list: 0 for no direction, 1 for left and 2 for
        // right. Reordering the names would show the wrong picture.
        gear->Gear_Img = {"gear_none", "gear_left", "gear_right"};
        PrefStore::SetInt(keys::TURN_GEAR, 2);  // left over from an earlier drive
        world.step();
    }
    int gearValue() const { return PrefStore::GetInt(keys::TURN_GEAR); }

    RawImage* picture = nullptr;
    LeftRight_BTN* gear = nullptr;
};

TEST_F(TurnGearTest, StartsWithNoDirectionAndShowsTheChoice) {
    EXPECT_EQ(gearValue(), 0);
    EXPECT_EQ(picture->texture, "gear_none");
    gear->BT_Left_Turn();
    world.step();
    EXPECT_EQ(picture->texture, "gear_left");
    // This second left press returns the gear to 0, so that the right press after it chooses 2.
    // Pressing right while left is still chosen would just clear the gear.
    gear->BT_Left_Turn();
    gear->BT_Right_Turn();
    world.step();
    EXPECT_EQ(picture->texture, "gear_right");
}

TEST_F(TurnGearTest, PressingEitherButtonWhileADirectionIsChosenClearsIt) {
    // A press chooses its side from 0 and clears from 1 or 2, whichever button it is: from 2, left
    // gives 0 and not 1. Values outside 0 to 2 behave like 0, so 7 followed by left gives 1.
    struct Case {
        int before;
        bool left;
        int after;
    } cases[] = {{0, true, 1}, {1, true, 0}, {2, true, 0}, {0, false, 2}, {1, false, 0}, {2, false, 0},
                 {7, true, 1}, {-1, false, 2}};  // damaged values count as no direction
    for (const Case& c : cases) {
        PrefStore::SetInt(keys::TURN_GEAR, c.before);
        c.left ? gear->BT_Left_Turn() : gear->BT_Right_Turn();
        EXPECT_EQ(gearValue(), c.after) << c.before << (c.left ? " left" : " right");
    }
}

TEST_F(TurnGearTest, AChosenDirectionIsTakenInTheFirstFrameItsWindowIsOpen) {
    gear->BT_Right_Turn();
    // With no window open the choice simply waits; thirty frames pass without a turn being taken
    // or the gear being dropped.
    world.step(30);
    EXPECT_EQ(flagsSet(), "");
    openWindows("FirstLeft");  // the other side's window does nothing for a right gear
    world.step();
    EXPECT_EQ(flagsSet(), "");
    openWindows("FirstRight");
    world.step();
    EXPECT_EQ(flagsSet(), "R1");
    EXPECT_EQ(keysWritten(), "FIRST_RT=1");
    EXPECT_EQ(windowsOpen(), "FirstLeft");
}

// One press serves both junctions, because taking a turn does not clear the gear. The second
// window has to wait for the next frame, since each frame applies the rule once.
TEST_F(TurnGearTest, TwoOpenWindowsAreTakenOneFrameApart) {
    gear->BT_Right_Turn();
    openWindows("FirstRight SecondRight");
    world.step();
    EXPECT_EQ(flagsSet(), "R1");
    EXPECT_EQ(windowsOpen(), "SecondRight");
    world.step();
    EXPECT_EQ(flagsSet(), "R1 R2");
    EXPECT_EQ(windowsOpen(), "");
}

TEST_F(TurnGearTest, LeftGearTakesLeftTurnsAndAClearedGearTakesNone) {
    gear->BT_Left_Turn();
    openWindows("FirstLeft FirstRight");
    world.step();
    EXPECT_EQ(flagsSet(), "L1");
    gear->BT_Left_Turn();  // back to no direction
    // L1 is already set, so SecondLeft could be taken at once; the cleared gear is the one thing
    // keeping it open.
    openWindows("SecondLeft");
    world.step(5);
    EXPECT_EQ(flagsSet(), "L1");
    EXPECT_EQ(windowsOpen(), "FirstRight SecondLeft");
}

TEST_F(TurnGearTest, GearButtonsAreBindableByName) {
    const TypeInfo& type = TypeRegistry::get<LeftRight_BTN>();
    ASSERT_NE(type.findMethod("BT_Left_Turn"), nullptr);
    // Called from a neutral gear, so 2 is expected. Calling the left method first would make this
    // press clear the gear instead.
    type.findMethod("BT_Right_Turn")->call(*gear, {});
    EXPECT_EQ(gearValue(), 2);
}

// ---- automatic turns and the button lock ----

class JunctionTriggerTest : public TurnRulesTest {
protected:
    // Puts a collider on a new object with the given name. The triggers judge what entered them by
    // that name, so a test can send in the player's train or something else without building a
    // real vehicle.
    Collider& mover(const std::string& name) { return *world.add<BoxCollider>(name); }
};

TEST_F(JunctionTriggerTest, AutomaticTurnTakesItsSideWithoutSavingAndOnlyForTheTrain) {
    auto* right = world.add<AUTO_Turn>("AutoRight");
    // With both sides enabled one entry still takes a single turn, the right one. FirstLeft
    // therefore stays open for the left trigger further down.
    right->Right_TURN = true;
    right->Left_TURN = true;  // right is checked first
    auto* left = world.add<AUTO_Turn>("AutoLeft");
    left->Left_TURN = true;
    openWindows("FirstRight FirstLeft");

    // "AITrain" contains the word "Train", so this also shows that a partial name match is not
    // enough.
    right->OnTriggerEnter(mover("AITrain"));
    left->OnTriggerEnter(mover("Engine_New"));
    EXPECT_EQ(flagsSet(), "");

    right->OnTriggerEnter(mover("Train"));
    EXPECT_EQ(flagsSet(), "R1");
    left->OnTriggerEnter(mover("Train"));
    EXPECT_EQ(flagsSet(), "R1 L1");
    EXPECT_EQ(windowsOpen(), "");
    EXPECT_EQ(keysWritten(), "");
}

// Adds the two turn buttons to the scene. The lock under test is handed no reference to them and
// has to find them itself, so they must exist before a trigger is entered.
class ButtonLockTest : public JunctionTriggerTest {
protected:
    void SetUp() override {
        JunctionTriggerTest::SetUp();
        for (const char* name : {"LBtn", "RBtn"}) {
            SceneObject* b = world.create(name);
            buttons.push_back(b->AddComponent<Button>());
            images.push_back(b->AddComponent<Image>());
        }
    }
    // Not the opposite of locked(): with one button or image switched off and the rest on, both
    // functions return false. Tests should therefore expect one of them to be true rather than the
    // other to be false.
    bool usable() const {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (!buttons[i]->interactable || !images[i]->raycastTarget) return false;
        return true;
    }
    bool locked() const {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->interactable || images[i]->raycastTarget) return false;
        return true;
    }
    std::vector<Button*> buttons;
    std::vector<Image*> images;
};

TEST_F(ButtonLockTest, LocksBothButtonsOnceItsWindowIsClosed) {
    // The lock watches the window that its object is named after, so the name given here is part
    // of the test.
    auto* lock = world.add<STOP_TURN>("FirstLeft");
    openWindows("FirstLeft");
    lock->OnTriggerEnter(mover("Train"));
    EXPECT_TRUE(usable());

    // Taking the turn closes FirstLeft, which is the condition the lock waits for. The AITrain
    // entry that follows meets that condition and must still be ignored.
    TurnRules::applyLeftTurn(gameState.turnWindows, true);
    lock->OnTriggerEnter(mover("AITrain"));
    EXPECT_TRUE(usable());
    lock->OnTriggerEnter(mover("Train"));
    EXPECT_TRUE(locked());
    // Nothing in the following frames may switch the buttons back on.
    world.step(10);
    EXPECT_TRUE(locked());
}

TEST_F(ButtonLockTest, ANeverOpenedWindowLocksAndAnUnknownNameDoesNothing) {
    world.add<STOP_TURN>("Somewhere")->OnTriggerEnter(mover("Train"));
    EXPECT_TRUE(usable());
    // ThirdRight was never opened and no turn was taken, yet the buttons lock: what counts is that
    // the window is closed now, not how it came to be closed.
    world.add<STOP_TURN>("ThirdRight")->OnTriggerEnter(mover("Train"));
    EXPECT_TRUE(locked());
}

TEST_F(ButtonLockTest, HiddenButtonsAreLeftAlone) {
    // An inactive button keeps its settings while the visible one is still locked, so one hidden
    // button must not stop the lock from reaching the other.
    buttons[0]->gameObject().SetActive(false);
    world.add<STOP_TURN>("SecondRight")->OnTriggerEnter(mover("Train"));
    EXPECT_TRUE(buttons[0]->interactable);
    EXPECT_FALSE(buttons[1]->interactable);
    EXPECT_FALSE(images[1]->raycastTarget);
}

}  // namespace
}  // namespace tsim
