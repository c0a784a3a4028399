// The speed band: the schedule by distance, the minimum triggers, and the notice panel.
#include "TrackFixture.h"
#include "driving/Min_SpeedLimit.h"
#include "driving/STARTING_SpeedLimit_MIN_MAX.h"
#include "driving/Speed_Notify.h"
#include "driving/TrainDetectingScript.h"

namespace tsim::test {
namespace {

using GM = GameManager;

// Checks the speed limits in GameManager after the distance schedule, a minimum trigger or a speed
// board has acted on them. A Band pairs a minimum with a maximum so that both are compared at
// once; current() reads the band in force and announced() the one coming next. applyNextBand()
// takes the distance driven and applies at most one mark per call, so the order and number of
// calls matter. The sources share the same two statics, and the last to write wins. A separate
// test times the speed notice panel.
struct Band {
    int min, max;
    friend bool operator==(const Band&, const Band&) = default;
};
Band current() { return {GM::speedLimit_Min, GM::speedLimit}; }
Band announced() { return {GM::NXT_speedLimit_Min, GM::NXT_speedLimit}; }
// Lets a failed comparison print a band as 20-60 instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Band& b) { return os << b.min << "-" << b.max; }

class SpeedScheduleTest : public TrackTest {
protected:
    // Marks 0, 5 and 12 km with the bands 20-60, 40-100 and 0-50.
    STARTING_SpeedLimit_MIN_MAX* schedule() {
        auto* s = world.add<STARTING_SpeedLimit_MIN_MAX>("SpeedSchedule");
        // The three lists run in parallel: index 1 says that from 5 km the band is 40-100.
        s->Speed_Change_Timing = {0, 5, 12};
        s->Speed_MIN_VAL = {20, 40, 0};
        s->Speed_MAX_VAL = {60, 100, 50};
        return s;
    }
};

TEST_F(SpeedScheduleTest, EachMarkStartsItsBandAndAnnouncesTheNext) {
    // Left over from an earlier drive: the first band replaces both bounds.
    GM::speedLimit_Min = 10;
    GM::speedLimit = 200;
    auto* s = schedule();

    struct Row {
        float km;
        Band band, next;
        int nextAtKm;
    };
    // The rows share one schedule that moves forward, so they must stay in rising distance. The
    // pair 4.99 and 5.0 shows that a mark applies from its exact distance on.
    const Row rows[] = {
        {0.0f, {20, 60}, {40, 100}, 5},
        {4.99f, {20, 60}, {40, 100}, 5},
        {5.0f, {40, 100}, {0, 50}, 12},
        {11.9f, {40, 100}, {0, 50}, 12},
        {12.0f, {0, 50}, {0, 50}, 12},  // after the last band the announcement stays
        {300.0f, {0, 50}, {0, 50}, 12},
    };
    for (const Row& row : rows) {
        s->applyNextBand(row.km);
        EXPECT_EQ(current(), row.band) << "at km " << row.km;
        EXPECT_EQ(announced(), row.next) << "at km " << row.km;
        EXPECT_EQ(GM::NXT_speed_AT_KM, row.nextAtKm) << "at km " << row.km;
    }
    // Three is one past the last index, meaning that all the marks have been used.
    EXPECT_EQ(s->nextBand(), 3);
}

// At 30 km all three marks are already behind the train, yet it takes three calls with the same
// distance to reach 0-50.
TEST_F(SpeedScheduleTest, AResumedDriveCatchesUpOneBandAtATime) {
    auto* s = schedule();
    s->applyNextBand(30);
    EXPECT_EQ(current(), (Band{20, 60}));
    s->applyNextBand(30);
    EXPECT_EQ(current(), (Band{40, 100}));
    s->applyNextBand(30);
    EXPECT_EQ(current(), (Band{0, 50}));
    EXPECT_EQ(s->nextBand(), 3);
}

TEST_F(SpeedScheduleTest, WhicheverSourceActsLastWins) {
    auto* s = schedule();
    auto* min30 = triggerWith<Min_SpeedLimit>("MinBoard");
    min30->Min_Speed_Limit = 30;

    s->applyNextBand(0);  // 20-60
    pass(min30);
    EXPECT_EQ(current(), (Band{30, 60})) << "the trigger replaces the band's minimum only";

    s->applyNextBand(5);
    EXPECT_EQ(current(), (Band{40, 100})) << "the next band replaces the trigger's minimum";

    pass(min30);
    EXPECT_EQ(current(), (Band{30, 100}));

    // Nothing but the object's name is set on these boards, so the limit has to be read from the
    // name.
    auto* board100 = triggerWith<TrainDetectingScript>("100");
    auto* board50 = triggerWith<TrainDetectingScript>("50");
    pass(board100);
    EXPECT_EQ(current(), (Band{30, 100})) << "a board at the band's own maximum changes nothing";
    pass(board50);
    EXPECT_EQ(current(), (Band{30, 50})) << "a speed board replaces the maximum only";

    s->applyNextBand(12);
    EXPECT_EQ(current(), (Band{0, 50}));
    EXPECT_TRUE(world.errors.empty());
}

TEST_F(SpeedScheduleTest, BandArraysShorterThanTheMarksAreASceneErrorThatChangesNothing) {
    auto* s = schedule();
    // Band 0 has both its own values; what is missing is the maximum of band 1, needed for the
    // announcement.
    s->Speed_MAX_VAL = {60};  // no maximum for the second band
    GM::speedLimit_Min = 7;
    GM::speedLimit = 77;

    EXPECT_THROW(s->applyNextBand(0), SceneError) << "band 0 cannot be announced without band 1";
    // The odd values 7 and 77 survive, so the lists are checked before anything is written, and
    // nextBand() staying at 0 means that no mark is lost.
    EXPECT_EQ(current(), (Band{7, 77}));
    EXPECT_EQ(announced(), (Band{0, 50}));
    EXPECT_EQ(s->nextBand(), 0);
}

// With no marks there is nothing to apply at any distance, and the band stays at the 0-50 that a
// fresh game state holds.
TEST_F(SpeedScheduleTest, AnEmptyScheduleLeavesTheBandAlone) {
    auto* s = world.add<STARTING_SpeedLimit_MIN_MAX>("SpeedSchedule");
    s->applyNextBand(100);
    EXPECT_EQ(current(), (Band{0, 50}));
}

using MinSpeedTriggerTest = TrackTest;

TEST_F(MinSpeedTriggerTest, OnlyThePlayersTrainSetsTheMinimum) {
    auto* board = triggerWith<Min_SpeedLimit>("MinBoard");
    board->Min_Speed_Limit = 25;
    // The other train passes first, while the minimum is still 0, so a wrong reaction would be
    // visible.
    pass(&board->gameObject(), mover("AITrain"));
    EXPECT_EQ(GM::speedLimit_Min, 0);
    pass(board);
    EXPECT_EQ(GM::speedLimit_Min, 25);
    EXPECT_EQ(GM::speedLimit, 50) << "the maximum is not touched";
}

using SpeedNotifyTest = TrackTest;

TEST_F(SpeedNotifyTest, RegistersItselfAndFlashesTheNoticeForThreeSeconds) {
    SceneObject* panel = world.create("SpeedPanel");
    panel->SetActive(false);
    auto* notify = world.add<Speed_Notify>("SpeedNotify");
    notify->Speed_Obj = panel;
    // The component registers itself as the instance when it starts, which takes a frame.
    world.step();
    EXPECT_EQ(Speed_Notify::instance.get(), notify);

    notify->Call_Notify();
    EXPECT_FALSE(panel->activeSelf()) << "Call_Notify shows nothing";

    // The routine runs up to its first wait as soon as it is started, so the panel is on before
    // another frame passes.
    notify->StartRoutine("Delay_False", notify->Delay_False());
    EXPECT_TRUE(panel->activeSelf());
    // The checks at 2.9 s and 3.1 s enclose the three seconds.
    world.runFor(2.9);
    EXPECT_TRUE(panel->activeSelf());
    world.runFor(0.2);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace tsim::test
