#include <gtest/gtest.h>

#include "rules/StopCue.h"

namespace tsim::rules {
namespace {

TEST(StopCueTest, MetresCountInWholeMetresNearThenTensThenKilometres) {
    const std::pair<float, const char*> cases[] = {{0, "0 m"},      {7.4f, "7 m"},     {99.4f, "99 m"},   {100, "100 m"},
                                                   {484, "480 m"},  {995, "1.0 km"},   {1260, "1.3 km"},  {-5, "0 m"}};
    for (const auto& [metres, text] : cases) EXPECT_EQ(metresText(metres), text) << metres;
}

TEST(StopCueTest, ThePanelSaysWhatToDoAtEachMomentOfAStop) {
    struct Case {
        const char* what;
        StopSight sight;
        const char* title;
        const char* metres;
        const char* action;
        CueTone tone;
    };
    auto at = [](float metres, int speed) {
        StopSight s;
        s.place = "Vapi";
        s.metres = metres;
        s.speed = speed;
        return s;
    };
    StopSight inside = at(0, 30);
    inside.inside = true;
    StopSight resting = inside;
    resting.speed = 0;
    StopSight boarding = resting;
    boarding.boarding = true;
    StopSight leaving = at(16000, 0);
    leaving.boarding = true;
    StopSight arrived = boarding;
    arrived.lastStation = true;
    StopSight depart = at(0, 0);
    depart.inside = true;
    depart.departNow = true;
    StopSight signal = at(250, 40);
    signal.redSignal = true;
    StopSight waiting = at(40, 0);
    waiting.redSignal = true;
    const Case cases[] = {
        {"far off", at(1500, 60), "Next stop: Vapi", "1.5 km", "", CueTone::Far},
        {"time to slow", at(380, 60), "Next stop: Vapi", "380 m", "Slow down to stop", CueTone::Near},
        {"in the zone, moving", inside, "Next stop: Vapi", "in the zone", "STOP", CueTone::Stop},
        {"in the zone, at rest", resting, "Next stop: Vapi", "in the zone", "", CueTone::Inside},
        {"boarding at the first station", leaving, "Next stop: Vapi", "16.0 km", "Passengers boarding", CueTone::Inside},
        {"boarding", boarding, "At Vapi", "stopped", "Passengers boarding", CueTone::Inside},
        {"the last station boards nobody", arrived, "Last stop: Vapi", "stopped", "Arrived", CueTone::Inside},
        {"boarded", depart, "Next stop: Vapi", "boarded", "DEPART", CueTone::Go},
        {"a red signal first", signal, "Red signal ahead", "250 m", "Stop before the signal", CueTone::Stop},
        {"standing at the red signal", waiting, "Red signal ahead", "40 m", "Wait for green", CueTone::Stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StopCue cue = stopCue(c.sight);
        EXPECT_EQ(cue.title, c.title);
        EXPECT_EQ(cue.metres, c.metres);
        EXPECT_EQ(cue.action, c.action);
        EXPECT_EQ(cue.tone, c.tone);
    }
}

}  // namespace
}  // namespace tsim::rules
