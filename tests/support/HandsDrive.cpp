/*
 * Runs a level with the bot acting through the given controls, then judges the result against the
 * route file itself, so the expected stops, turns and bonuses follow the content when a route is
 * edited.
 */
#include "support/HandsDrive.h"

#include <gtest/gtest.h>

#include "levels/LevelScenes.h"
#include "levels/RouteReader.h"
#include "platform/content/Content.h"

namespace tsim::test {

namespace {
const std::string kContent = std::string(TSIM_SOURCE_DIR) + "/content";
}

DriveResult driveWithHands(int level, Controls& hands, std::function<void(Engine&)> beforeEachFrame) {
    DriveOptions options;
    options.level = level;
    options.autopilot = true;
    options.controls = &hands;
    options.beforeEachFrame = std::move(beforeEachFrame);
    options.freshPlayer = true;  // the welcome and the hints must be answered by these hands too
    options.contentDir = kContent;
    options.maxSeconds = 900;
    return DriveRunner::run(options);
}

void expectWholeDrive(int level, const DriveResult& r) {
    setContentDirectory(kContent);
    ContentReport report;
    const auto route = RouteReader::readFile(LevelScenes::routeFile(level), report);
    // Stops before the route is dereferenced below. It returns from this helper only; the calling
    // test carries on.
    ASSERT_TRUE(route) << report.text();
    EXPECT_EQ(r.outcome, "completed") << "fail reason \"" << r.failReason << "\" after " << r.simSeconds << " s";
    EXPECT_EQ(r.errors, 0) << r.firstError;
    EXPECT_GE(r.accuracy, 90);
    EXPECT_EQ(r.stationsReached, static_cast<int>(route->stations.size()));
    EXPECT_EQ(r.turns, static_cast<int>(route->junctions.size()));
    // Each horn entry on the route is worth 200, so three entries require exactly 600; a missed
    // one fails.
    EXPECT_EQ(r.hornEarned, 200 * static_cast<int>(route->horn.size()));
    EXPECT_EQ(r.wiperEarned, 200 * static_cast<int>(route->wiper.size()));
}

}  // namespace tsim::test
