// Routes whose sizes would make the builder run for ever or fill the memory are cut back to
// limits, reported, and still build.
#include <gtest/gtest.h>

#include <functional>

#include "levels/LevelBuilder.h"
#include "levels/LevelTestSupport.h"
#include "levels/RouteReader.h"
#include "platform/content/JsonDocument.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

// Feeds the builder routes with huge, zero or absent values and checks that it still returns a
// document and reports the value at fault. The table's routes are only built, while the empty
// route is also loaded into a world. The last test stops earlier, at the reader, where a number
// too large for a float must be refused.
struct Extreme {
    const char* what;
    std::function<void(Route&)> make;
    const char* field;
};

// A spacing of 0, for instance, would put no end to the waypoints on a line of 2144.35.
const Extreme kExtremes[] = {
    {"a line of a million km", [](Route& r) { r.pieces.push_back({1e9f, 0}); }, "track.pieces"},
    {"a billion trees", [](Route& r) { r.scenery.trees = 1000000000; }, "scenery.trees"},
    {"no space between waypoints", [](Route& r) { r.waypointSpacing = 0; }, "waypointSpacing"},
    {"an other train of a thousand coaches", [](Route& r) {
         RouteSignal s;
         s.at = 1000;
         s.train.coaches = 1000;
         r.signals.push_back(s);
     },
     "signals[0].otherTrain.coaches"},
    {"an endless siding", [](Route& r) { r.junctions[0].sidingLength = 1e12f; }, "junctions[0].sidingLength"},
};

class RouteLimitsExtreme : public ::testing::TestWithParam<Extreme> {};

TEST_P(RouteLimitsExtreme, IsCutBackReportedAndStillBuilds) {
    Route route = twoJunctionRoute();
    GetParam().make(route);
    ContentReport report;
    const nlohmann::json doc = LevelBuilder::build(route, report, "route.json");
    // The bound shows that the value was really cut and not just reported: a billion trees would
    // go far past it. Reading a key from a const document requires the key to be there, so
    // "objects" must be written even for these routes.
    EXPECT_LT(doc["objects"].size(), 200000u);
    bool found = false;
    for (const ContentError& e : report.errors()) found = found || e.field == GetParam().field;
    EXPECT_TRUE(found) << report.text();
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteLimitsExtreme, ::testing::ValuesIn(kExtremes), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST(RouteLimits, AnEmptyRouteBuildsAnEmptyLevelWithItsProblemsSaid) {
    Route route;
    route.turnPlan = "nothing";
    ContentReport report;
    const nlohmann::json doc = LevelBuilder::build(route, report, "route.json");
    EXPECT_FALSE(report.ok());
    // It can still be loaded: the loader finds nothing it cannot read.
    TestWorld world;
    // A separate report, because the build's own already holds the errors expected above.
    ContentReport loaded;
    PrefabLibrary prefabs(std::string(TSIM_SOURCE_DIR) + "/content/prefabs");
    ContentLoader(world.engine, prefabs, loaded).buildScene(JsonDocument("empty", doc, ""));
    EXPECT_TRUE(loaded.ok()) << loaded.text();
}

// 1e39 is above the largest float, about 3.4e38, but fits a double, so the text parses and the
// refusal has to come from RouteReader. The reader still returns a route, with the bad piece left
// out.
TEST(RouteLimits, NumbersBeyondFloatsAreRefusedWhenRead) {
    ContentReport report;
    auto doc = JsonDocument::fromText("r.json", R"({ "level": 1, "turnPlan": "100", "start": {"station": "A"},
        "track": {"pieces": [{"straight": 1e39}]} })", report);
    ASSERT_TRUE(doc) << report.text();
    const auto route = RouteReader::read(*doc, report);
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(route && route->pieces.empty());
}

}  // namespace
}  // namespace tsim::test
