// Reading route files: what a broken file says, and that reading goes on past each problem.
#include <gtest/gtest.h>

#include "levels/RouteReader.h"
#include "platform/content/JsonDocument.h"

namespace tsim::test {
namespace {

// Gives no route when the text is not JSON, and otherwise whatever the reader returns. The name
// "level.json" is what the reported problems must carry as their file.
std::optional<Route> readText(const std::string& text, ContentReport& report) {
    auto doc = JsonDocument::fromText("level.json", text, report);
    if (!doc) return std::nullopt;
    return RouteReader::read(*doc, report);
}

const char* kGood = R"({
  "level": 4, "turnPlan": "1R_Turn", "waypointSpacing": 12,
  "track": { "start": [5, 6], "heading": 90, "pieces": [ { "straight": 500 }, { "arc": -30, "radius": 400 } ] },
  "start": { "station": "A", "at": 30 },
  "stations": [ { "name": "B", "at": 300, "km": 7.5, "platform": "right" } ],
  "junctions": [ { "side": "right", "at": 420, "automatic": true } ],
  "signals": [ { "at": 200, "otherTrain": { "angle": 80, "coaches": 2 } } ],
  "speedSchedule": [ { "at": 0, "min": 0, "max": 60 } ],
  "vehicles": [ { "kind": "plane", "trigger": 100, "points": [[0, 10], [50, 20]], "height": 70 } ],
  "scenery": { "seed": 3, "time": "dusk", "country": ["hills", "coast"] }
})";

TEST(RouteReader, ReadsEveryPartOfAGoodFile) {
    ContentReport report;
    const auto route = readText(kGood, report);
    ASSERT_TRUE(route);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(route->level, 4);
    EXPECT_EQ(route->waypointSpacing, 12);
    EXPECT_EQ(route->trackStart, Vec3(5, 0, 6));
    ASSERT_EQ(route->pieces.size(), 2u);
    EXPECT_NEAR(route->pieces[1].length, 400 * math::kPi / 6, 0.01f);
    EXPECT_LT(route->pieces[1].curvature, 0) << "a negative arc bends left";
    ASSERT_EQ(route->stations.size(), 1u);
    EXPECT_EQ(route->stations[0].side, 1);
    EXPECT_EQ(route->stations[0].zone, 90) << "the default zone";
    ASSERT_EQ(route->junctions.size(), 1u);
    EXPECT_TRUE(route->junctions[0].automatic);
    EXPECT_EQ(route->signals[0].train.coaches, 2);
    EXPECT_EQ(route->signals[0].train.approach, OtherTrain{}.approach);
    EXPECT_EQ(route->vehicles[0].kind, RouteVehicle::Kind::Plane);
    EXPECT_EQ(route->vehicles[0].points.size(), 2u);
    EXPECT_EQ(route->scenery.country, (std::vector<Country>{Country::Hills, Country::Coast}));
    EXPECT_EQ(route->scenery.time, TimeOfDay::Dusk);
}

// One damaged route and the problem it must produce. The row's `what` also becomes the name of its
// test.
struct Broken {
    const char* what;
    const char* text;
    const char* message;  // a piece of the message
    int line;             // where it points (0: do not check)
};

const Broken kBroken[] = {
    {"wrong type", R"({ "level": "four", "turnPlan": "100", "track": {"pieces": [{"straight": 9}]}, "start": {"station": "A"} })",
     "expected a whole number, found a string", 1},
    {"a fraction for a whole number", "{ \"level\": 1,\n \"turnPlan\": \"100\", \"track\": {\"pieces\": [{\"straight\": 9}]},\n \"start\": {\"station\": \"A\"},\n \"speedSchedule\": [{\"at\": 0, \"min\": 0.5, \"max\": 60}] }",
     "expected a whole number, found the number 0.5", 4},
    {"unknown key", "{ \"level\": 1, \"turnPlan\": \"100\",\n \"tarck\": {},\n \"start\": {\"station\": \"A\"} }", "unknown key \"tarck\"", 2},
    {"missing track", R"({ "level": 1, "turnPlan": "100", "start": {"station": "A"} })", "missing \"track\"", 0},
    {"a piece both straight and arc", R"({ "level": 1, "turnPlan": "100", "track": {"pieces": [{"straight": 9, "arc": 3, "radius": 5}]}, "start": {"station": "A"} })",
     "a piece is either", 0},
    {"an arc without radius", R"({ "level": 1, "turnPlan": "100", "track": {"pieces": [{"arc": 30}]}, "start": {"station": "A"} })",
     "an arc needs a radius above 0", 0},
    {"a side that is no side", R"({ "level": 1, "turnPlan": "1R_Turn", "track": {"pieces": [{"straight": 9}]}, "start": {"station": "A"},
       "junctions": [{"side": "up", "at": 5}] })",
     "expected \"left\" or \"right\"", 0},
    {"a point that is not a pair", R"({ "level": 1, "turnPlan": "100", "track": {"pieces": [{"straight": 9}]}, "start": {"station": "A"},
       "vehicles": [{"kind": "boat", "trigger": 1, "points": [[1, 2, 3]]}] })",
     "expected [along, across]", 0},
    {"a country that is none", "{ \"level\": 1, \"turnPlan\": \"100\", \"track\": {\"pieces\": [{\"straight\": 9}]}, \"start\": {\"station\": \"A\"},\n \"scenery\": {\"country\": [\"coast\", \"moon\"]} }",
     "expected a country: \"plains\", \"coast\", \"hills\" or \"city\", found \"moon\"", 2},
    {"a time that is none", R"({ "level": 1, "turnPlan": "100", "track": {"pieces": [{"straight": 9}]}, "start": {"station": "A"},
       "scenery": {"time": "noon"} })",
     "expected a time of day: \"day\" or \"dusk\", found \"noon\"", 0},
    {"a mist nearer than nothing", R"({ "level": 1, "turnPlan": "100", "track": {"pieces": [{"straight": 9}]}, "start": {"station": "A"},
       "scenery": {"fog": -300} })",
     "expected the mist's distance in metres, 0 or more", 0},
    {"no country at all", R"({ "level": 1, "turnPlan": "100", "track": {"pieces": [{"straight": 9}]}, "start": {"station": "A"},
       "scenery": {"country": []} })",
     "expected at least one country", 0},
    {"not an object", "[1, 2]", "expected a route (a JSON object), found an array", 0},
};

class RouteReaderBroken : public ::testing::TestWithParam<Broken> {};

// Looks through the whole report instead of at its first entry, since one text can cause several
// problems. Each entry that holds the expected words must name the file, and the line too where
// the row gives one.
TEST_P(RouteReaderBroken, NamesTheProblemAndWhereItIs) {
    const Broken& b = GetParam();
    ContentReport report;
    readText(b.text, report);
    ASSERT_FALSE(report.ok());
    bool found = false;
    for (const ContentError& e : report.errors()) {
        if (e.message.find(b.message) == std::string::npos) continue;
        found = true;
        EXPECT_EQ(e.file, "level.json");
        if (b.line) {
            EXPECT_EQ(e.line, b.line) << e.toString();
        }
    }
    EXPECT_TRUE(found) << "no \"" << b.message << "\" in:\n" << report.text();
}

// GoogleTest does not accept spaces in these names, so "wrong type" becomes wrong_type. The names
// must also differ from each other, so two rows need `what` texts that are still distinct after
// the replacement.
INSTANTIATE_TEST_SUITE_P(Files, RouteReaderBroken, ::testing::ValuesIn(kBroken), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// The three problems are the number given as turnPlan, the straight of -5 and the text given as
// the start's "at". The bad piece is dropped, while the level, the good piece and the station are
// still read.
TEST(RouteReader, GoesOnPastAProblemSoOnePassListsThemAll) {
    ContentReport report;
    const auto route = readText(R"({ "level": 2, "turnPlan": 7, "track": {"pieces": [{"straight": -5}, {"straight": 40}]},
        "start": {"station": "A", "at": "here"}, "stations": [{"name": "B", "at": 20, "km": 3}] })",
                                report);
    ASSERT_TRUE(route);
    EXPECT_EQ(report.errors().size(), 3u) << report.text();
    EXPECT_EQ(route->level, 2);
    EXPECT_EQ(route->pieces.size(), 1u) << "the good piece is kept";
    EXPECT_EQ(route->stations.size(), 1u);
}

// Text that breaks off gives no route and exactly one problem, with no follow-up messages about
// missing keys. A path that cannot be read also gives no route, and must leave something in its
// report.
TEST(RouteReader, AFileThatIsNotJsonIsOneProblem) {
    ContentReport report;
    EXPECT_FALSE(readText("{ \"level\": ", report));
    EXPECT_EQ(report.errors().size(), 1u);
    ContentReport missing;
    EXPECT_FALSE(RouteReader::readFile("/nonexistent/level3.json", missing));
    EXPECT_FALSE(missing.ok());
}

}  // namespace
}  // namespace tsim::test
