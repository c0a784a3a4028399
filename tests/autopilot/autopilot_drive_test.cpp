// The autopilot drives the real levels, headless, through the player's controls only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "autopilot/DriveRunner.h"
#include "levels/LevelScenes.h"
#include "levels/RouteReader.h"
#include "platform/content/Content.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"
#include "support/HandsDrive.h"

namespace tsim::test {
namespace {

const std::string kContent = std::string(TSIM_SOURCE_DIR) + "/content";

std::vector<int> authoredLevels() {
    std::vector<int> out;
    for (int level = 0; level < LevelScenes::kLevelCount; ++level)
        if (std::filesystem::exists(kContent + "/routes/level" + std::to_string(level) + ".json")) out.push_back(level);
    return out;
}

Route routeOf(int level) {
    setContentDirectory(kContent);
    ContentReport report;
    auto route = RouteReader::readFile(LevelScenes::routeFile(level), report);
    EXPECT_TRUE(route && report.ok()) << report.text();
    return route ? *route : Route{};
}

DriveResult drive(int level, AutopilotMode mode = AutopilotMode::Drive, bool freshPlayer = false) {
    DriveOptions options;
    options.level = level;
    options.autopilot = true;
    options.mode = mode;
    options.freshPlayer = freshPlayer;
    options.contentDir = kContent;
    options.maxSeconds = 900;
    return DriveRunner::run(options);
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, IsDrivenToTheEndWithEveryStopTurnAndBonus) {
    const int level = GetParam();
    const DriveResult r = drive(level);
    expectWholeDrive(level, r);
    // A completed drive pays the fuel back with its accuracy bonus and the bonuses on top.
    EXPECT_GT(r.coinsEarned, r.hornEarned + r.wiperEarned);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(authoredLevels()),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// Each way of getting it wrong ends the drive with its own reason, on a level that offers it.
struct Mistake {
    AutopilotMode mode;
    const char* failReason;
    bool (*offers)(const Route&);
};

const Mistake kMistakes[] = {
    {AutopilotMode::PassStation, "Station Missed", [](const Route& r) { return !r.stations.empty(); }},
    {AutopilotMode::RunRedSignal, "Signal Missed", [](const Route& r) { return !r.signals.empty(); }},
    // The siding's "GameOver" trigger ends the drive and leaves the reason as it was: none.
    {AutopilotMode::MissTurn, "", [](const Route& r) { return !r.junctions.empty() && !r.junctions.front().automatic; }},
    {AutopilotMode::Crash, "Train Crash",
     [](const Route& r) { return std::any_of(r.junctions.begin(), r.junctions.end(), [](const RouteJunction& j) { return j.sidingTrain; }); }},
};

void PrintTo(const Mistake& m, std::ostream* os) { *os << autopilotModeName(m.mode); }

class EveryMistake : public ::testing::TestWithParam<Mistake> {};

TEST_P(EveryMistake, FailsTheDriveWithItsReason) {
    const Mistake& m = GetParam();
    int tried = 0;
    for (int level : authoredLevels()) {
        if (!m.offers(routeOf(level))) continue;
        const DriveResult r = drive(level, m.mode);
        EXPECT_EQ(r.outcome, "failed") << "level " << level;
        EXPECT_EQ(r.failReason, m.failReason) << "level " << level;
        EXPECT_EQ(r.errors, 0) << r.firstError;
        if (++tried == 2) break;  // two levels show it; every level would only repeat them
    }
    EXPECT_GT(tried, 0) << "no level offers " << autopilotModeName(m.mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMistake, ::testing::ValuesIn(kMistakes), [](const auto& info) {
    std::string name = autopilotModeName(info.param.mode);
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name;
});

TEST(FirstDrive, TheHintsAndTheWelcomeAreShownOnceAndContinued) {
    const DriveResult r = drive(0, AutopilotMode::Drive, /*freshPlayer=*/true);
    EXPECT_EQ(r.outcome, "completed");
    EXPECT_EQ(r.errors, 0) << r.firstError;
    // Every hint the level has was shown (and so recorded), and the welcome's continue started the clock.
    for (const RouteHint& h : routeOf(0).hints) {
        const std::optional<IntKey> key = h.name == "Break_Tutorial"        ? keys::First_Tutorial_BREAK
                          : h.name == "DragScreen_Tutorial" ? keys::First_Tutorial_TOUCH_SC
                          : h.name == "FirstRight"          ? keys::First_Tutorial_TURN
                          : h.name == "Horn_Bonus_Tutorial" ? keys::First_Tutorial_ACCU_BONUS
                                                            : std::optional<IntKey>();
        if (key) {
            EXPECT_EQ(PrefStore::GetInt(*key), 100) << h.name;
        }
    }
    EXPECT_EQ(PrefStore::GetInt(keys::First_Tutorial_START_TIME), 100);
    EXPECT_NE(r.clock, "00:00");
}

TEST(DriveExit, SaysWhetherTheRunDidWhatWasAsked) {
    DriveOptions asked;
    asked.autopilot = true;
    DriveResult done;
    done.outcome = "completed";
    EXPECT_EQ(DriveRunner::exitCode(asked, done), 0);
    asked.expect = "failed";
    EXPECT_EQ(DriveRunner::exitCode(asked, done), 1);
    // A failure mode must fail, and by its own mistake.
    asked.expect.clear();
    asked.mode = AutopilotMode::MissTurn;
    DriveResult failed;
    failed.outcome = "failed";
    EXPECT_EQ(DriveRunner::exitCode(asked, failed), 1);
    failed.mistakeMade = true;
    EXPECT_EQ(DriveRunner::exitCode(asked, failed), 0);
    DriveResult broken;
    broken.outcome = "error";
    EXPECT_EQ(DriveRunner::exitCode(DriveOptions{}, broken), 1);
}

}  // namespace
}  // namespace tsim::test
