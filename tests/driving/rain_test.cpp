// Rain starts and stops at track triggers.
#include "TrackFixture.h"
#include "driving/Rain_StartStop.h"

namespace tsim::test {
namespace {

using RainTest = TrackTest;

// Passes a train through rain triggers with each combination of the start and stop flags and
// checks whether the effect object is active afterwards. With both flags set the rain ends up off,
// and with neither it stays as it was.
TEST_F(RainTest, StartAndStopTriggersSwitchTheRainEffect) {
    struct Row {
        bool start, stop, rainingBefore, rainingAfter;
    };
    const Row rows[] = {
        {true, false, false, true},
        {false, true, true, false},
        {true, true, false, false},  // stop comes after start
        {false, false, true, true},
    };
    for (const Row& row : rows) {
        // A rain object and a trigger of its own for each row keep one row's result out of the
        // next.
        SceneObject* rain = world.create("RainEffect");
        // In the rows with a single flag the rain begins in the opposite state, so a trigger that
        // did nothing would fail them.
        rain->SetActive(row.rainingBefore);
        auto* trigger = triggerWith<Rain_StartStop>("RainTrigger");
        trigger->Rain_START = row.start;
        trigger->Rain_STOP = row.stop;
        trigger->Rain_Particle_Obj = rain;
        pass(trigger);
        EXPECT_EQ(rain->activeSelf(), row.rainingAfter) << "START " << row.start << " STOP " << row.stop;
    }
}

TEST_F(RainTest, OtherTrainsAndAnUnsetEffectDoNothing) {
    SceneObject* rain = world.create("RainEffect");
    rain->SetActive(false);
    auto* trigger = triggerWith<Rain_StartStop>("RainStart");
    trigger->Rain_START = true;
    trigger->Rain_Particle_Obj = rain;
    pass(&trigger->gameObject(), mover("AITrain"));
    EXPECT_FALSE(rain->activeSelf());

    // Rain_START is still set, so the player's train does reach the code that would switch the
    // missing effect on.
    trigger->Rain_Particle_Obj = nullptr;
    pass(trigger);
    EXPECT_TRUE(world.errors.empty());
}

}  // namespace
}  // namespace tsim::test
