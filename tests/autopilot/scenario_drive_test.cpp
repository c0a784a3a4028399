// Scenarios played on real levels: the sample files pass, a failing step ends the drive and is
// reported with its line, and `drive --script` keeps its JSON line and exit status. Each drive
// here is short (a few simulated seconds to a minute) except one sample that finishes level 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "autopilot/DriveRunner.h"
#include "autopilot/ScenarioCommand.h"
#include "autopilot/ScenarioParser.h"

namespace tsim::test {
namespace {

const std::string kContent = std::string(TSIM_SOURCE_DIR) + "/content";

// Gives bare file names, not paths, because they serve both as the test parameter and as the
// source of the test's name; the test puts the folder back in front.
std::vector<std::string> sampleFiles() {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/scenarios"))
        if (entry.path().extension() == ".scenario") out.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so sorting keeps the order of the tests the
    // same on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

std::string writeScenario(const std::string& name, const std::string& text) {
    // The name becomes the file name, so two scenarios alive at the same time need different
    // names. The caller removes the file.
    const std::string path = ::testing::TempDir() + name + ".scenario";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed to the command.
    std::ofstream(path) << text;
    return path;
}

struct CommandRun {
    int status;
    std::string out, err;
};

CommandRun runScenario(const std::string& path) {
    std::ostringstream out, err;
    const int status = ScenarioCommand::run(path, kContent, out, err);
    return {status, out.str(), err.str()};
}

class SampleScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleScenario, Passes) {
    const CommandRun r = runScenario(kContent + "/scenarios/" + GetParam());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // Status 0 alone is not enough: a passing scenario must also leave the error stream empty.
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(": passed, "), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Files, SampleScenario, ::testing::ValuesIn(sampleFiles()), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, and must be unique. "a-b.scenario"
    // becomes "a_b", so it would clash with a sample called "a_b.scenario".
    std::string name = info.param.substr(0, info.param.find('.'));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// With an empty folder the suite above would have no file to play and nothing to fail, so the
// count is checked separately.
TEST(SampleScenarios, ThereAreSome) { EXPECT_GE(sampleFiles().size(), 2u); }

// A step that fails on level 0: the command's status, the line on stderr and the drive's end.
struct FailingStep {
    const char* name;
    const char* steps;  // after the header "level 0"
    int line;
    const char* why;
};

class FailingScenario : public ::testing::TestWithParam<FailingStep> {};

TEST_P(FailingScenario, EndsTheDriveAndNamesItsLine) {
    const FailingStep& f = GetParam();
    const std::string path = writeScenario(f.name, std::string("level 0\n") + f.steps);
    const CommandRun r = runScenario(path);
    EXPECT_EQ(r.status, 1);
    const std::string expected = "FAIL  " + path + ":" + std::to_string(f.line) + ": ";
    // rfind from position 0 matches only at the very start, so nothing may be printed ahead of the
    // FAIL line.
    EXPECT_EQ(r.err.rfind(expected, 0), 0u) << r.err;
    EXPECT_NE(r.err.find(f.why), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("failed at line " + std::to_string(f.line)), std::string::npos) << r.out;
    std::filesystem::remove(path);
}

const FailingStep kFailingSteps[] = {
    {"check", "wait 1\nexpect speed == 0\nexpect speedLimit > 100\nwait 600\n", 4, "expect speedLimit > 100: speedLimit is 60"},
    {"timeout", "slider SpeedSlider 0\nwait until speed > 0 within 3\n", 3,
     "wait until speed > 0 within 3: still not so after 3 s: speed is 0"},
    {"unknown_button", "wait 1\npress NoSuchBtn\n", 3, "press NoSuchBtn: there is no object named \"NoSuchBtn\""},
    {"inactive_button", "press RetryBtn\n", 2, "press RetryBtn: \"RetryBtn\" is not active"},
    {"unknown_slider", "slider Throttle 50\n", 2, "slider Throttle 50: there is no object named \"Throttle\""},
};

INSTANTIATE_TEST_SUITE_P(Steps, FailingScenario, ::testing::ValuesIn(kFailingSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// Status 2 is kept apart from the 1 of a step that failed during a drive. The second file has two
// bad lines, and both must be reported from one run.
TEST(ScenarioCommand, AFileThatCannotBeReadOrParsedIsStatusTwoAndRunsNothing) {
    const CommandRun missing = runScenario(::testing::TempDir() + "absent.scenario");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("absent.scenario: cannot be read"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");

    const std::string path = writeScenario("bad", "level 0\nslider SpeedSlider 60\nwait until speeed > 5\npres HornBtn\n");
    const CommandRun bad = runScenario(path);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "") << "nothing ran";
    EXPECT_NE(bad.err.find(path + ":3: wait until speeed > 5: unknown field \"speeed\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find(path + ":4: pres HornBtn: unknown step \"pres\""), std::string::npos) << bad.err;
    std::filesystem::remove(path);
}

TEST(ScenarioCommand, AutopilotOnDrivesAndOffLetsGoOfTheTrain) {
    // Let go at cruising speed, the train runs through the first stop zone, where the bot
    // would have stopped it.
    const std::string path = writeScenario("autopilot_off",
                                           "level 0\n"
                                           "autopilot on\n"
                                           "wait until speed >= 30 within 30\n"
                                           "autopilot off\n"
                                           "wait until outcome != \"unfinished\" within 120\n"
                                           "expect failReason == \"Station Missed\"\n");
    const CommandRun r = runScenario(path);
    // The status judges the script, not the drive: the drive ends in failure here, and that is
    // what the last step expects.
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    std::filesystem::remove(path);
}

// `train-sim drive --script`: the drive's own flags, the script's steps during it.
DriveOptions driveWith(const std::string& steps, bool autopilot, AutopilotMode mode = AutopilotMode::Drive) {
    std::vector<ScenarioError> errors;
    auto script = ScenarioParser::parse("level 0\n" + steps, "s.scenario", errors);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value; the script is
    // therefore tested again before it is moved.
    EXPECT_TRUE(script) << (errors.empty() ? "" : errors.front().str());
    DriveOptions o;
    o.level = 0;
    o.autopilot = autopilot;
    o.mode = mode;
    o.contentDir = kContent;
    o.maxSeconds = 600;
    if (script) o.script = std::make_shared<const Scenario>(std::move(*script));
    return o;
}

struct DriveCommandRun {
    int status;
    nlohmann::json line;
    std::string err;
};

DriveCommandRun driveCommand(const DriveOptions& o) {
    std::ostringstream out, err;
    const int status = DriveRunner::command(o, out, err);
    // With exceptions off, output that is not exactly one JSON value comes back as discarded
    // instead of throwing, and the test can report it.
    return {status, nlohmann::json::parse(out.str(), nullptr, false), err.str()};
}

TEST(DriveScript, AFailedCheckEndsTheDriveAtOnceWithItsJsonLineAndStatusOne) {
    const DriveCommandRun r = driveCommand(driveWith("wait 3\nexpect speed > 100\n", /*autopilot=*/true));
    EXPECT_EQ(r.status, 1);
    ASSERT_FALSE(r.line.is_discarded());
    EXPECT_EQ(r.line["script"], "failed");
    EXPECT_EQ(r.line["outcome"], "unfinished");
    EXPECT_NEAR(r.line["simSeconds"].get<double>(), 3.0, 0.05) << "the drive stopped at the failing step";
    // The whole error output is compared: the message stands alone, without the "FAIL" prefix that
    // the scenario command prints.
    EXPECT_EQ(r.err, "s.scenario:3: expect speed > 100: speed is 0\n");
}

TEST(DriveScript, PlaysAlongTheAutopilotsDriveAndAStepStillWaitingAtItsEndFails) {
    // The bot runs through the first stop zone on purpose; the script watches the band meanwhile.
    const DriveCommandRun passing = driveCommand(driveWith(
        "wait until speed > 0 within 30\nexpect speed <= speedLimit\n", /*autopilot=*/true, AutopilotMode::PassStation));
    // With a script, the status follows the script: it is 0 although the drive's own outcome is
    // "failed".
    EXPECT_EQ(passing.status, 0) << passing.err;
    EXPECT_EQ(passing.line["outcome"], "failed");
    EXPECT_EQ(passing.line["script"], "passed");
    // Both steps count as checks, the "wait until" as well as the "expect".
    EXPECT_EQ(passing.line["scriptChecks"], 2);

    // The 500 seconds must outlast the drive; otherwise the step would fail by its own time limit
    // and give a different message.
    const DriveCommandRun waiting = driveCommand(
        driveWith("wait until outcome == \"completed\" within 500\n", /*autopilot=*/true, AutopilotMode::PassStation));
    EXPECT_EQ(waiting.status, 1);
    EXPECT_EQ(waiting.line["outcome"], "failed");
    EXPECT_EQ(waiting.line["script"], "failed");
    const std::string failure = waiting.line.value("scriptFailure", "");
    // The compared text stops at "at " because the moment the drive ends is not fixed by the test.
    EXPECT_EQ(failure.rfind("s.scenario:2: wait until outcome == \"completed\" within 500: the drive ended (failed, at ", 0), 0u)
        << failure;
    EXPECT_NE(failure.find("before this step was done: outcome is \"failed\""), std::string::npos) << failure;
    EXPECT_EQ(waiting.err, failure + "\n");
}

}  // namespace
}  // namespace tsim::test
