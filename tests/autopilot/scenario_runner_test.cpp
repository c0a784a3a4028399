// Playing a scenario's steps against a small UI world, frame by frame: when each step is due,
// what a wait or a failed step reports, and that the report names the failing line.
#include <gtest/gtest.h>

#include <fstream>

#include "state/GameState.h"
#include "autopilot/ScenarioFields.h"
#include "autopilot/ScenarioParser.h"
#include "autopilot/ScenarioRunner.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTestScene.h"
#include "state/GameManager.h"

namespace tsim::test {
namespace {

// Frame n is played at n/60 s. A step that starts in frame 1 has therefore waited one second in
// frame 61, not in frame 60.
constexpr double kFrame = 1.0 / 60.0;

// Drives the runner by hand, without the real drive loop. Game state is static, so it is reset
// both before and after each test; otherwise a speed set here would leak into the next one.
class ScenarioRunnerTest : public UiTest {
protected:
    ScenarioRunnerTest() { resetGameState(); }
    ~ScenarioRunnerTest() override { resetGameState(); }

    ScenarioRunner& load(const std::string& steps, bool autopilot = false) {
        std::vector<ScenarioError> errors;
        auto parsed = ScenarioParser::parse("level 0\n" + steps, "t.scenario", errors);
        EXPECT_TRUE(parsed) << (errors.empty() ? "" : errors.front().str());
        scenario = parsed ? *parsed : Scenario{};
        runner.emplace(scenario, autopilot);
        return *runner;
    }
    // Plays the steps due before frame `frame` (frames as the drive counts them), then steps the world.
    void frameAt(long frame) {
        // The script goes first and the world second, so input made by a step is handled within
        // the same frame. The second value, the error count, stays 0 here.
        runner->beforeFrame({static_cast<double>(frame) * kFrame, 0});
        world.step();
    }
    // Frames from `from` until the runner stops (done or failed) or `until`; the last frame played.
    long playFrames(long from, long until) {
        // The loop counter has already moved on when the loop ends, hence the minus one: a runner
        // that fails in frame 121 leaves it at 122. If the runner had stopped before the call, the
        // result is `from - 1`.
        long frame = from;
        for (; frame <= until && !runner->done() && !runner->failed(); ++frame) frameAt(frame);
        return frame - 1;
    }
    // Without a failure this returns a blank error instead of reading an empty optional, so a test
    // then fails on its comparison rather than crashing. It is static because a reference to it is
    // returned.
    const ScenarioError& failure() const {
        static const ScenarioError none;
        return runner->report().failure ? *runner->report().failure : none;
    }

    // Declared before the runner, so it is destroyed after it.
    Scenario scenario;
    std::optional<ScenarioRunner> runner;
};

TEST_F(ScenarioRunnerTest, StepsThatNeedNoTimeRunInTheSameFrame) {
    button("HornBtn", {{0, 0}, {100, 100}});
    load("press HornBtn\npress HornBtn\nexpect speed == 0\n");
    frameAt(1);
    EXPECT_TRUE(runner->done());
    EXPECT_TRUE(runner->report().passed);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"string HornBtn", "string HornBtn"}));
    // Presses leave no entry in `checks`; the `expect` does, with the line as written and what it
    // saw.
    ASSERT_EQ(runner->report().checks.size(), 1u);
    EXPECT_EQ(runner->report().checks[0], "t.scenario:4: expect speed == 0 (speed is 0)");
}

TEST_F(ScenarioRunnerTest, AWaitLastsItsSimulatedTime) {
    button("HornBtn", {{0, 0}, {100, 100}});
    load("wait 1\npress HornBtn\n");
    frameAt(1);  // the wait starts at 1/60 s
    long frame = 2;
    // In frame 60 only 59/60 s have passed since the wait began, so the horn must still be silent.
    for (; frame <= 60; ++frame) frameAt(frame);
    EXPECT_TRUE(probe->calls.empty()) << "not before a whole second has passed";
    frameAt(61);
    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_TRUE(runner->report().passed);
}

TEST_F(ScenarioRunnerTest, AWaitUntilGoesOnOnceTheConditionHolds) {
    load("wait until speed >= 30 within 5\nexpect speed == 30\n");
    // The wait starts in frame 1 and the condition turns true in frame 120, which makes 119/60 s,
    // the "1.98 s" of the report. The `expect` behind it runs in that same frame.
    for (long frame = 1; frame < 120; ++frame) frameAt(frame);
    EXPECT_FALSE(runner->done());
    GameManager::speed = 30;
    frameAt(120);
    EXPECT_TRUE(runner->report().passed);
    ASSERT_EQ(runner->report().checks.size(), 2u);
    EXPECT_EQ(runner->report().checks[0], "t.scenario:2: wait until speed >= 30 within 5 (after 1.98 s: speed is 30)");
}

TEST_F(ScenarioRunnerTest, AWaitUntilThatTimesOutFailsNamingItsLineAndWhatItSaw) {
    load("# waits\nwait until isTrainStop within 2\nexpect speed == 0\n");
    const long last = playFrames(1, 1000);
    // Started at 1/60 s with a limit of 2 s, which is 120 frames, so the wait runs out in frame
    // 121.
    EXPECT_EQ(last, 121) << "fails once the two seconds from its start are over, not later";
    EXPECT_TRUE(runner->failed());
    EXPECT_FALSE(runner->report().passed);
    EXPECT_EQ(failure().line, 3);
    EXPECT_EQ(failure().str(), "t.scenario:3: wait until isTrainStop within 2: still not so after 2 s: isTrainStop is false");
    EXPECT_TRUE(runner->report().checks.empty()) << "the steps after it never ran";
}

TEST_F(ScenarioRunnerTest, AFailedCheckStopsTheScript) {
    button("HornBtn", {{0, 0}, {100, 100}});
    load("expect speed > 10\npress HornBtn\n");
    frameAt(1);
    EXPECT_TRUE(runner->failed());
    EXPECT_EQ(failure().str(), "t.scenario:2: expect speed > 10: speed is 0");
    // Another frame after the failure must change nothing: a failed runner does not move on to the
    // press.
    frameAt(2);
    EXPECT_TRUE(probe->calls.empty());
}

struct UnusableControl {
    const char* step;
    const char* why;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base class.
class ScenarioUnusableControl : public ScenarioRunnerTest, public ::testing::WithParamInterface<UnusableControl> {};

// Each case gets the same set of controls, every one unusable in a different way, so the message
// must name the actual obstacle. The final check makes sure that no click got through.
TEST_P(ScenarioUnusableControl, FailsTheStepAndSaysWhatThereIs) {
    Button* locked = button("LockedBtn", {{0, 0}, {100, 100}});
    locked->interactable = false;
    Button* off = button("OffBtn", {{0, 0}, {100, 100}});
    off->setEnabled(false);
    SceneObject* hidden = world.create("HiddenPanel", canvasObject);
    button("HiddenBtn", {{0, 0}, {100, 100}}, hidden);
    // Only the parent is switched off. The button's own flag is untouched, yet it must be reported
    // as not active.
    hidden->SetActive(false);
    image("SpeedLbl", {{0, 0}, {100, 100}});
    Slider* throttle = image("SpeedSlider", {{0, 0}, {100, 100}})->gameObject().AddComponent<Slider>();
    throttle->setMaxValue(100);

    load(std::string(GetParam().step) + "\n");
    frameAt(1);
    ASSERT_TRUE(runner->failed());
    EXPECT_EQ(failure().line, 2);
    EXPECT_EQ(failure().text, GetParam().step);
    EXPECT_EQ(failure().why, GetParam().why);
    EXPECT_TRUE(probe->calls.empty());
}

// `tap` has its own wording because it needs an active object on a canvas to aim at, while `press`
// looks the object up by name and can tell a missing one from an inactive one.
const UnusableControl kUnusable[] = {
    {"press NoSuchBtn", "there is no object named \"NoSuchBtn\""},
    {"press HiddenBtn", "\"HiddenBtn\" is not active"},
    {"press SpeedLbl", "\"SpeedLbl\" has no button"},
    {"press LockedBtn", "\"LockedBtn\"'s button is not interactable"},
    {"press OffBtn", "\"OffBtn\"'s button is disabled"},
    {"slider NoSuchSlider 10", "there is no object named \"NoSuchSlider\""},
    {"slider LockedBtn 10", "\"LockedBtn\" has no slider"},
    {"tap NoSuchBtn", "there is no active object named \"NoSuchBtn\" on a canvas"},
};

INSTANTIATE_TEST_SUITE_P(Controls, ScenarioUnusableControl, ::testing::ValuesIn(kUnusable),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ScenarioRunnerTest, SlidersAndTapsReachTheirWidgets) {
    Slider* throttle = image("SpeedSlider", {{0, 0}, {100, 100}})->gameObject().AddComponent<Slider>();
    throttle->setMaxValue(100);
    // The tap arrives as pointer input at a place on the screen, so the button's rectangle has to
    // lie within the screen: 100 to 300 of 844 across and 100 to 200 of 390 up.
    events->setScreenSize({844, 390});
    button("PauseBtn", {{100, 100}, {300, 200}});
    load("slider SpeedSlider 140\ntap PauseBtn\n");
    frameAt(1);  // the tap is delivered at this frame's input step
    EXPECT_TRUE(runner->report().passed);
    EXPECT_EQ(throttle->value(), 100) << "clamped to the slider's range";
    EXPECT_EQ(probe->calls, std::vector<std::string>{"string PauseBtn"});
}

TEST_F(ScenarioRunnerTest, AutopilotStepsSwitchTheBot) {
    load("autopilot off\nwait 1\nautopilot on\n", /*autopilot=*/true);
    EXPECT_TRUE(runner->autopilotOn());
    frameAt(1);
    EXPECT_FALSE(runner->autopilotOn());
    // The wait ends in frame 61, where the bot is switched on again and the script is done; 200 is
    // only an upper bound.
    playFrames(2, 200);
    EXPECT_TRUE(runner->autopilotOn());
    EXPECT_TRUE(runner->report().passed);
}

TEST_F(ScenarioRunnerTest, WhenTheDriveEndsStepsThatNeedNoTimeStillRunAndAWaitingOneFails) {
    load("wait until isGameOver within 100\nexpect failReason == \"Train Crash\"\nwait 5\nexpect speed == 0\n");
    playFrames(1, 30);
    gameState.isGameOver = true;
    GameManager::failReason = "Train Crash";
    runner->afterDrive({0.5, 0}, "failed");
    EXPECT_EQ(runner->report().checks.size(), 2u);
    EXPECT_EQ(failure().line, 4);
    EXPECT_EQ(failure().why, "the drive ended (failed, at 0.5 s) before this step was done");
}

TEST_F(ScenarioRunnerTest, AfterTheDriveAWaitingConditionSaysWhatItSaw) {
    // The limit of 2000 s is longer than the drive, so the end of the drive is what fails this
    // step, not its own timeout.
    load("wait until speed > 10 within 2000\n");
    frameAt(1);
    runner->afterDrive({1800, 0}, "the time limit of 1800 s");
    EXPECT_EQ(failure().why, "the drive ended (the time limit of 1800 s, at 1800 s) before this step was done: speed is 0");
}

TEST_F(ScenarioRunnerTest, AScriptThatRanToItsEndPasses) {
    load("expect speed == 0\n");
    frameAt(1);
    runner->afterDrive({1.0, 0}, "completed");
    EXPECT_TRUE(runner->report().passed);
    EXPECT_FALSE(runner->report().failure);
}

// The fields' table: every reader gives the type it declares, and the format's documentation
// lists every field.
TEST(ScenarioFields, EachReaderGivesItsDeclaredTypeAndTheReadmeListsIt) {
    TestWorld world;  // `outcome` and `clock` look into the scene
    std::ifstream readme(std::string(TSIM_SOURCE_DIR) + "/content/scenarios/README.md");
    const std::string doc((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    // A README that cannot be opened gives an empty text; stopping here reports that once instead
    // of once for every field.
    ASSERT_FALSE(doc.empty());
    for (const ScenarioField& f : ScenarioFields::all()) {
        EXPECT_EQ(f.read(ScenarioContext{}).type(), f.type) << f.name;
        // Compares addresses: `find` must return the table's own entry. Two fields sharing a name
        // could not both pass.
        EXPECT_EQ(ScenarioFields::find(f.name), &f);
        // Looks for the name as the first cell of a table row, in backquotes, so a new field needs
        // such a row in the README before this passes.
        EXPECT_NE(doc.find("| `" + std::string(f.name) + "` |"), std::string::npos) << f.name << " is not in the README";
    }
    EXPECT_EQ(ScenarioFields::find("Speed"), nullptr) << "names are case-sensitive";
}

}  // namespace
}  // namespace tsim::test
