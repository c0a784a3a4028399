/*
 * Checks the two free-coin countdowns, which live in the preference store as seconds left. Tests
 * lock a timer through Counter or write its seconds directly, then run frames or relaunch and read
 * the store back. The store outlives each TestWorld, so a relaunched world continues from the
 * values of the one before. A quit sets FOUCUS_SSS to 1, and the next Counter to start takes the
 * time away off both timers and sets it back to 0.
 */
#include <gtest/gtest.h>

#include "economy/Counter.h"
#include "economy/Enable_Time_Lbl.h"
#include "economy/RewardsFixture.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

class CounterTest : public RewardsTest {
protected:
    // The object's name decides which timer the label shows, so the names passed in matter; a
    // label with an unrelated name stays blank.
    Text* label(const std::string& name) {
        SceneObject* o = world->create(name);
        Text* t = o->AddComponent<Text>();
        o->AddComponent<Enable_Time_Lbl>();
        return t;
    }
    float spinTimer() const { return PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME); }
    float coinTimer() const { return PrefStore::GetFloat(keys::FREECOIN_ENABLE_TIME_2); }
};

TEST_F(CounterTest, TheFirstStartSetsTheTimersUpAvailable) {
    addTimers();
    world->step();
    EXPECT_EQ(PrefStore::GetInt(keys::One_Time_SET), 1);
    EXPECT_EQ(PrefStore::GetInt(keys::FOUCUS_SSS), 0);
    EXPECT_EQ(spinTimer(), 0);
}

TEST_F(CounterTest, ATakenFreeSpinLocksForThirtyMinutesOfPlay) {
    Counter* timers = addTimers();
    Text* spin = label("Spin_TIMER_TXT");
    Text* coin = label("FreeCoin_TIMER_TXT");
    Text* other = label("Other_TXT");
    world->step();
    timers->FreeCoin_Disable();
    world->step();
    // The lock is 1800 seconds, shown as minutes and seconds. The coin label is blank because its
    // own timer was not started.
    EXPECT_EQ(spin->text, "30:00");
    EXPECT_EQ(coin->text, "");
    EXPECT_EQ(other->text, "");
    world->runFor(65);
    // The countdown moves in whole seconds, so the value may be up to one tick away from 1735.
    EXPECT_NEAR(spinTimer(), 1800 - 65, 1);
    world->runFor(1800 - 65 + 1);
    EXPECT_EQ(spinTimer(), 0);
    world->step();
    EXPECT_EQ(spin->text, "");
}

TEST_F(CounterTest, RestartingARunningTimerKeepsOneSecondPerSecond) {
    Counter* timers = addTimers();
    world->step();
    timers->FreeCoin_Disable_5_Min();
    world->runFor(10.5);
    timers->FreeCoin_Disable_5_Min();
    timers->FreeCoin_Disable_5_Min();
    // The restarts set the timer back to 300, and 20.5 seconds hold 20 ticks, leaving 280. If each
    // restart added a countdown beside the old one, more would be gone. The half seconds keep the
    // reading away from a tick.
    world->runFor(20.5);
    EXPECT_NEAR(coinTimer(), 280, 0.01);
}

TEST_F(CounterTest, TimeAwayIsTakenOffBothTimersAtTheNextLaunch) {
    // The result is the seconds left minus the time away, held between 0 and the full lock of 1800
    // or 300. For 120 seconds away, 100 becomes 0 rather than -20, and 240 becomes 120.
    struct Case {
        double away;
        float spinAfter, coinAfter;
    } cases[] = {
        {40, 60, 200},     // quit with 100 s and 240 s left
        {120, 0, 120},
        {3600, 0, 0},
        {0, 100, 240},
        {-50, 150, 290},   // the clock went back: the lock grows, up to its full length
        {-1e6, 1800, 300},
        {-40.0 * 365 * 86400, 1800, 300},  // years: nothing overflows
        {40.0 * 365 * 86400, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        world.reset();
        PrefStore::useMemory();
        world = std::make_unique<TestWorld>();
        addTimers();
        // The first start on an empty store resets the timers, so the test's values can be written
        // only after this frame.
        world->step();
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 100);
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME_2, 240);
        relaunch(c.away);
        // The new world has no Counter yet, so the mark left by the quit is still waiting.
        EXPECT_EQ(PrefStore::GetInt(keys::FOUCUS_SSS), 1);
        addTimers();
        world->step();
        EXPECT_EQ(PrefStore::GetInt(keys::FOUCUS_SSS), 0);
        EXPECT_FLOAT_EQ(spinTimer(), c.spinAfter);
        EXPECT_FLOAT_EQ(coinTimer(), c.coinAfter);
        EXPECT_FLOAT_EQ(Counter::timeLeft_Tap10X, c.spinAfter);
        world->runFor(10.5);  // and they go on counting down
        // 10.5 seconds hold ten ticks, and a timer already at 0 stays there.
        EXPECT_FLOAT_EQ(spinTimer(), std::max(0.0f, c.spinAfter - 10));
        // The case may have moved the clock by decades, so the next one starts from the same noon
        // again.
        clock->setLocal(2024, 1, 1, 12, 0, 0);
    }
}

TEST_F(CounterTest, ASavedExitTimeThatIsNotATimeStampCountsNoTimeAway) {
    for (const char* stamp : {"", "yesterday", "12345", "-99999999999999999999999", "-8585000000000000000 "}) {
        SCOPED_TRACE(stamp);
        PrefStore::useMemory();
        // Marks the first start as done; otherwise it would reset the timer of 100 that this test
        // needs to find unchanged.
        PrefStore::SetInt(keys::One_Time_SET, 1);
        PrefStore::SetInt(keys::FOUCUS_SSS, 1);
        PrefStore::SetString(keys::EXIT_TIME, stamp);
        PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 100);
        addTimers();
        world->step();
        EXPECT_FLOAT_EQ(spinTimer(), 100);
        EXPECT_EQ(PrefStore::GetInt(keys::FOUCUS_SSS), 0);
        EXPECT_FALSE(world->warnings.empty());
        world.reset();
        world = std::make_unique<TestWorld>();
    }
}

TEST_F(CounterTest, ASecondQuitBeforeTheCatchUpKeepsTheFirstExitTime) {
    addTimers();
    world->step();
    PrefStore::SetFloat(keys::FREECOIN_ENABLE_TIME, 100);
    relaunch(30);
    // This launch quits before its first frame: the first exit time stays.
    world->engine.applicationQuit();
    relaunch(10);
    addTimers();
    world->step();
    // Both absences count from the first quit: 100 - (30 + 10) = 60. Counting from the later exit
    // alone would leave 90.
    EXPECT_FLOAT_EQ(spinTimer(), 60);
}

}  // namespace
}  // namespace tsim::test
