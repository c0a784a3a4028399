// The one-time hints on the track and the inventory demonstration of the home scene.
#include <gtest/gtest.h>

#include "frontend/FirstTime_Inventory_Demo.h"
#include "frontend/FirstTime_Tutorial.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/device/ManualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

// Drives a mover over a hint trigger in a small physics world. Saved marks live in the memory
// store, which is set up anew around each test, so no test sees another's hints as already shown.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override { PrefStore::useMemory(); }
    void TearDown() override {
        PrefStore::useMemory();
        Device::reset();
    }

    // A hint trigger at the origin with its (hidden) panel.
    FirstTime_Tutorial* hint(const std::string& triggerName, bool withPanel = true) {
        // The object's name is what selects the hint, so it has to match a trigger name exactly as
        // the rows below spell it.
        SceneObject* trigger = world.create(triggerName);
        trigger->AddComponent<BoxCollider>()->isTrigger = true;
        auto* tutorial = trigger->AddComponent<FirstTime_Tutorial>();
        if (withPanel) {
            // panel holds the panel made last. A test with two hints must keep the first pointer
            // before it calls this again; without a panel the member stays as it was.
            panel = world.create(triggerName + "_Panel");
            panel->SetActive(false);
            tutorial->Tutorial_Obj = panel;
        }
        return tutorial;
    }
    // A mover far from the trigger.
    SceneObject* mover(const std::string& name = "Train") {
        SceneObject* o = world.create(name);
        o->transform().setPosition({50, 0, 0});
        // Kinematic, so that the mover is placed by its transform alone and neither gravity nor
        // contacts shift it between steps.
        o->AddComponent<Rigidbody>()->isKinematic = true;
        o->AddComponent<BoxCollider>()->isTrigger = true;
        return o;
    }
    // Enters the trigger on one fixed step and leaves it on the next, so that a later drive counts
    // as a new entry.
    void driveThrough(SceneObject* o) {
        o->transform().setPosition({0, 0, 0});
        world.step(1, Time::kFixedDeltaTime);
        o->transform().setPosition({50, 0, 0});
        // Read after the entry, because the hint may just have set it to 0. Restoring it
        // afterwards lets the caller still see the freeze.
        const float scale = Time::timeScale();
        Time::setTimeScale(1);  // the exit needs a physics step
        world.step(1, Time::kFixedDeltaTime);
        Time::setTimeScale(scale);
    }

    test::TestWorld world;
    SceneObject* panel = nullptr;
};

enum class Effect { ClosesItselfAfterSixSeconds, Freezes, HidesAfterThreeSeconds };

struct HintRow {
    const char* trigger;
    IntKey key;
    Effect effect;
};

const HintRow kRows[] = {
    {"Break_Tutorial", keys::First_Tutorial_BREAK, Effect::Freezes},
    {"DragScreen_Tutorial", keys::First_Tutorial_TOUCH_SC, Effect::ClosesItselfAfterSixSeconds},
    {"FirstRight", keys::First_Tutorial_TURN, Effect::Freezes},
    {"LeftTurnAhead", keys::First_Tutorial_TURN_NOTIFY, Effect::HidesAfterThreeSeconds},
    {"AITrainStart", keys::First_Tutorial_Signal, Effect::Freezes},
    {"Horn_Bonus_Tutorial", keys::First_Tutorial_ACCU_BONUS, Effect::Freezes},
    {"Rain_Bonus_Tutorial", keys::First_Tutorial_Rain_BONUS, Effect::Freezes},
    {"Signal_Notify", keys::First_Tutorial_Signal_Notify, Effect::HidesAfterThreeSeconds},
};

class EachHint : public TutorialTest, public ::testing::WithParamInterface<HintRow> {};

TEST_P(EachHint, ShowsOncePerInstallAndFreezesWhereItShould) {
    const HintRow row = GetParam();
    FirstTime_Tutorial* tutorial = hint(row.trigger);
    SceneObject* train = mover();
    world.step();

    driveThrough(train);
    EXPECT_EQ(PrefStore::GetInt(row.key), 100);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), row.effect == Effect::Freezes ? 0.0f : 1.0f);

    if (row.effect == Effect::Freezes) {
        world.runFor(5);
        EXPECT_TRUE(panel->activeSelf()) << "a frozen hint waits for its button";
        tutorial->Game_Start_Continue();
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    world.runFor(2.9);
    EXPECT_TRUE(panel->activeSelf());
    world.runFor(0.2);
    EXPECT_EQ(panel->activeSelf(), row.effect != Effect::HidesAfterThreeSeconds);
    world.runFor(3);
    EXPECT_EQ(panel->activeSelf(), row.effect == Effect::Freezes) << "only a freezing hint waits for a button";

    // The next drive over the same trigger (same install) shows nothing.
    panel->SetActive(false);
    driveThrough(train);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The trigger name becomes part of the test's name, so new rows need unique names made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Hints, EachHint, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.trigger); });

TEST_F(TutorialTest, HintsMetTogetherShowOneAtATimeEachWhenTheOneBeforeHasGone) {
    FirstTime_Tutorial* brake = hint("Break_Tutorial");
    SceneObject* brakePanel = panel;
    hint("Horn_Bonus_Tutorial");
    SceneObject* hornPanel = panel;
    hint("Signal_Notify");
    SceneObject* notePanel = panel;
    SceneObject* train = mover();
    world.step();

    driveThrough(train);  // all three at once
    EXPECT_TRUE(brakePanel->activeSelf());
    EXPECT_FALSE(hornPanel->activeSelf()) << "waits while another hint is up";
    EXPECT_FALSE(notePanel->activeSelf());

    brake->Game_Start_Continue();
    brakePanel->SetActive(false);
    world.step();
    EXPECT_TRUE(hornPanel->activeSelf()) << "the next in line comes up, and freezes in its turn";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(notePanel->activeSelf());
}

TEST_F(TutorialTest, OnlyTheButtonOfTheHintThatFrozeTheGameLetsItRunAgain) {
    FirstTime_Tutorial* selfClosing = hint("DragScreen_Tutorial");
    FirstTime_Tutorial* brake = hint("Break_Tutorial");
    SceneObject* train = mover();
    world.step();
    driveThrough(train);
    world.runFor(7);  // the self-closing hint has gone; the brake hint came up and froze
    ASSERT_TRUE(panel->activeSelf());
    ASSERT_EQ(Time::timeScale(), 0.0f);

    selfClosing->Game_Start_Continue();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "another hint's button does not resume the game";
    brake->Game_Start_Continue();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TutorialTest, APointerAtTheNamedControlShowsWithItsHintAndGoesWithIt) {
    FirstTime_Tutorial* tutorial = hint("Horn_Bonus_Tutorial");
    SceneObject* pointer = world.create("Pointer");
    pointer->SetActive(false);
    tutorial->Pointer_Obj = pointer;
    SceneObject* train = mover();
    world.step();
    driveThrough(train);
    EXPECT_TRUE(pointer->activeSelf());
    tutorial->Game_Start_Continue();
    panel->SetActive(false);
    world.step();
    EXPECT_FALSE(pointer->activeSelf());
}

TEST_F(TutorialTest, OnlyTheTrainSetsAHintOff) {
    hint("Break_Tutorial");
    // This mover differs from the accepted one in its name alone, and a name that merely contains
    // Train is not enough.
    SceneObject* other = mover("AITrain");
    world.step();
    driveThrough(other);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(PrefStore::HasKey(keys::First_Tutorial_BREAK));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TutorialTest, AHintWithoutPanelIsRecordedAndDoesNotFreeze) {
    hint("AITrainStart", /*withPanel=*/false);
    SceneObject* train = mover();
    world.step();
    driveThrough(train);
    EXPECT_EQ(PrefStore::GetInt(keys::First_Tutorial_Signal), 100);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "no panel, no button to continue with";
}

TEST_F(TutorialTest, AnyNonZeroMarkCountsAsShownAndOtherTriggerNamesDoNothing) {
    // The mark is 1 and not the usual 100, so the last check also shows that a hint already shown
    // does not rewrite its key.
    PrefStore::SetInt(keys::First_Tutorial_TURN, 1);
    hint("FirstRight");
    SceneObject* firstPanel = panel;
    // Both triggers stand at the origin, so a single drive crosses the two of them.
    hint("SecondRight");
    SceneObject* train = mover();
    world.step();
    driveThrough(train);
    EXPECT_FALSE(firstPanel->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(PrefStore::GetInt(keys::First_Tutorial_TURN), 1);
}

TEST_F(TutorialTest, AThreeSecondHintWaitsWhileTheGameIsFrozen) {
    hint("Signal_Notify");
    SceneObject* train = mover();
    world.step();
    driveThrough(train);
    Time::setTimeScale(0);  // another hint froze the game
    // The three seconds are counted in game time: ten seconds at scale 0 use up none of them, and
    // 3.1 at scale 1 then run past the end.
    world.runFor(10);
    EXPECT_TRUE(panel->activeSelf());
    Time::setTimeScale(1);
    world.runFor(3.1);
    EXPECT_FALSE(panel->activeSelf());
}

// ---- the inventory demonstration ----

class InventoryDemoTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        clock = &Device::install(std::make_unique<ManualClock>());
        clock->setLocal(2024, 6, 3, 10, 0, 0);  // a Monday
    }
    // The overlay is assigned before the step, because the demonstration decides during that step
    // whether to open. Each call makes a new pair, and overlay points to the latest.
    FirstTime_Inventory_Demo* demo() {
        overlay = world.create("DemoOverlay");
        overlay->SetActive(false);
        auto* d = world.add<FirstTime_Inventory_Demo>("Demo");
        d->Tutorial_Obj = overlay;
        world.step();
        return d;
    }
    ManualClock* clock = nullptr;
    SceneObject* overlay = nullptr;
};

TEST_F(InventoryDemoTest, OpensByItselfOnlyOnceTodaysRewardWasTaken) {
    struct Row {
        const char* acceptDay;
        int demoMark;
        bool opens;
    };
    const Row rows[] = {
        {"Monday", 0, true},
        {"Sunday", 0, false},  // today's reward still waits
        {"", 0, false},        // never taken
        {"Monday", 100, false},
        {"Monday", 7, false},  // any non-zero mark is done
    };
    for (const Row& row : rows) {
        // Empties the store, so that a mark from the row before cannot decide this one. A demoMark
        // of 0 leaves the key absent.
        PrefStore::useMemory();
        PrefStore::SetString(keys::ACCEPT_DAY, row.acceptDay);
        if (row.demoMark) PrefStore::SetInt(keys::FirstTime_Inventory_Demo, row.demoMark);
        demo();
        EXPECT_EQ(overlay->activeSelf(), row.opens) << row.acceptDay << " " << row.demoMark;
    }
}

TEST_F(InventoryDemoTest, TheButtonOpensItUntilItIsCompleted) {
    // The clock says Monday, so Friday keeps the demonstration from opening by itself; the button
    // opens it whatever the day.
    PrefStore::SetString(keys::ACCEPT_DAY, "Friday");
    FirstTime_Inventory_Demo* d = demo();
    EXPECT_FALSE(overlay->activeSelf());
    d->Tutorial_Start();
    EXPECT_TRUE(overlay->activeSelf());

    d->Complete_Inventory_Demo();
    EXPECT_EQ(PrefStore::GetInt(keys::FirstTime_Inventory_Demo), 100);
    overlay->SetActive(false);
    d->Tutorial_Start();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(InventoryDemoTest, WithoutAnOverlayNothingFails) {
    // Monday matches the clock, so the step takes the path that opens by itself and Tutorial_Start
    // then takes the button's, both without an overlay.
    PrefStore::SetString(keys::ACCEPT_DAY, "Monday");
    auto* d = world.add<FirstTime_Inventory_Demo>("Demo");
    world.step();
    d->Tutorial_Start();
    EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace tsim
