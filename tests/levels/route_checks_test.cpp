// Whether a route can be driven: each kind of mistake a route file can make is reported with
// the value at fault, and a good route passes.
#include <gtest/gtest.h>

#include <functional>

#include "levels/KmModel.h"
#include "levels/LevelTestSupport.h"
#include "levels/RouteChecks.h"
#include "levels/RouteGeometry.h"

namespace tsim::test {
namespace {

// Spoils a good route in one way at a time and looks for the error that names the spoilt value.
// The route goes through the geometry, then the kilometre model that needs it, then the checks,
// which add their errors to a report; no scene is built or loaded. The table holds the changes
// with the field and the piece of message expected, and one parameterised test runs them all.
ContentReport check(const Route& route) {
    ContentReport report;
    const RouteGeometry g(route);
    const KmModel km(route, g);
    RouteChecks::run(route, g, km, report, "route.json");
    return report;
}

// The mistakes below are made on this same route, so it must be clean for their errors to come
// from the change.
TEST(RouteChecks, AGoodRoutePasses) {
    const ContentReport report = check(twoJunctionRoute());
    EXPECT_TRUE(report.ok()) << report.text();
}

struct Mistake {
    const char* what;
    std::function<void(Route&)> make;
    const char* field;    // the value named
    const char* message;  // a piece of what is said
};

// The numbers rest on twoJunctionRoute: junctions at 600 and 1400, stops at 300 and 1900, a line
// of 2144.35. Moving the last stop to 2110, for instance, leaves 34.35 where 60 is needed.
const Mistake kMistakes[] = {
    {"plan only the locomotive knows", [](Route& r) { r.turnPlan = "1R2R3R"; }, "turnPlan", "the coaches do not know"},
    {"unknown plan", [](Route& r) { r.turnPlan = "1X"; }, "turnPlan", "not a turn plan"},
    {"junction on the wrong side", [](Route& r) { r.junctions[0].side = 'R'; }, "junctions[0].side", "left button"},
    {"one junction too few", [](Route& r) { r.junctions.pop_back(); }, "junctions", "takes 2 turns"},
    {"waypoints too close", [](Route& r) { r.waypointSpacing = 6; }, "waypointSpacing", "too close"},
    {"waypoints within reach on level 10", [](Route& r) { r.level = 10; }, "waypointSpacing", "too close"},
    {"siding along the line", [](Route& r) { r.junctions[1].sidingBend = -20; r.pieces[3].curvature = -1 / 350.0f; },
     "junctions[1].sidingBend", "runs within"},
    {"trigger just past a junction", [](Route& r) { r.horn.push_back({610, 700}); }, "horn[0].from", "siding of the junction"},
    {"stations out of order", [](Route& r) { std::swap(r.stations[0], r.stations[1]); }, "stations[1].at", "route order"},
    {"no room past the last stop", [](Route& r) { r.stations[1].at = 2110; }, "track.pieces", "60 m past the last stop"},
    {"place off the line", [](Route& r) { r.horn.push_back({1800, 2500}); }, "horn[0].to", "not on the line"},
    {"wiper window out of the rain", [](Route& r) { r.wiper.push_back({900, 1000}); }, "wiper[0].from", "inside a rain stretch"},
    {"bands that do not overlap", [](Route& r) { r.speedSchedule.push_back({1000, 70, 90}); }, "speedSchedule[1].at", "less than 10 between them"},
    {"band not whole km after the last", [](Route& r) { r.speedSchedule.push_back({20, 0, 50}); }, "speedSchedule[1].at", "no later than the one before"},
    {"a minimum while braking for a stop", [](Route& r) {
         // The bands 0-60, 0-80 and 30-60 overlap by enough, so the fault is the minimum of 30 in
         // force from 1500, on the approach to the stop at 1900. The error names the stop, not the
         // band.
         r.speedSchedule.push_back({1000, 0, 80});
         r.speedSchedule.push_back({1500, 30, 60});
     },
     "stations[1].at", "where the train must already brake"},
    {"a minimum too soon after a stop", [](Route& r) { r.minimumSpeed.push_back({340, 500, 40}); }, "stations[0].at", "before the train can reach it"},
    {"a board under the minimum", [](Route& r) {
         // The minimum of 40 holds from 900 to 1200, so the board at 1000 with its limit of 20
         // falls inside it.
         r.minimumSpeed.push_back({900, 1200, 40});
         r.speedBoards.push_back({1000, 20});
     },
     "speedBoards[0].limit", "no room above the minimum"},
    {"a board the track has not", [](Route& r) { r.speedBoards.push_back({1000, 70}); }, "speedBoards[0].limit", "boards of 180"},
    {"a hint without a panel", [](Route& r) { r.hints.push_back({"Wave_Tutorial", 1000}); }, "hints[0].name", "not a hint"},
    {"a signal's train that comes too near", [](Route& r) {
         // The angle is what is changed, yet the error is expected at the approach. The field path
         // uses the route file's name otherTrain, not the member's name train.
         RouteSignal s;
         s.at = 1000;
         s.train.angle = 5;
         r.signals.push_back(s);
     },
     "signals[0].otherTrain.approach", "within 30 m of ours"},
};

class RouteChecksMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(RouteChecksMistake, IsReportedAtTheValueAtFault) {
    Route route = twoJunctionRoute();
    GetParam().make(route);
    const ContentReport report = check(route);
    // The field must match exactly and the message in part, both in the same error. Other errors
    // are allowed, since one change may break several rules.
    bool found = false;
    for (const ContentError& e : report.errors())
        found = found || (e.field == GetParam().field && e.message.find(GetParam().message) != std::string::npos);
    EXPECT_TRUE(found) << "expected " << GetParam().field << ": ..." << GetParam().message << "... in:\n" << report.text();
}

// gtest accepts letters, digits and underscores in these names and needs them unique, so two
// descriptions must not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Routes, RouteChecksMistake, ::testing::ValuesIn(kMistakes), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace tsim::test
