#pragma once
// Plays a parsed scenario during a drive: before each frame it runs the steps that are due
// (presses, slider moves, checks) until one has to wait (for time to pass, or for a condition).
// The first failed step stops it; DriveRunner then ends the drive.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autopilot/Scenario.h"
#include "platform/core/Math.h"

namespace tsim {

struct ScenarioReport {
    bool passed = false;               // every step ran and every check held
    std::vector<std::string> checks;   // each check that held, with what the game showed
    std::optional<ScenarioError> failure;
};

class ScenarioRunner {
public:
    // `autopilotOn`: whether the bot drives until a step turns it off.
    ScenarioRunner(const Scenario& scenario, bool autopilotOn);

    void beforeFrame(const ScenarioContext& now);
    // The drive stopped for `why` ("completed", "failed", "the time limit"): steps that need
    // no more time still run; a step still waiting then fails, since its time will not come.
    void afterDrive(const ScenarioContext& now, const std::string& why);

    bool autopilotOn() const { return autopilot_; }
    bool failed() const { return report_.failure.has_value(); }
    bool done() const { return next_ >= scenario_.steps.size(); }
    const ScenarioReport& report() const { return report_; }
    // A run that can quit and start the game again says so; it then takes each relaunch a step
    // asked for, with the seconds away.
    void allowRelaunch() { relaunchAllowed_ = true; }
    std::optional<double> takeRelaunch() { return std::exchange(relaunch_, std::nullopt); }

private:
    // Runs steps until one has to wait, the last is done, or one fails.
    void advance(const ScenarioContext& now);
    // True when the step is over (done or failed); false while it waits.
    bool play(const ScenarioStep& step, const ScenarioContext& now);
    // A finger on the object's centre, through the event system, until its release step.
    void hold(const ScenarioStep& step);
    void release(const ScenarioStep& step);
    void setKey(const ScenarioStep& step);
    void pass(const ScenarioStep& step, const std::string& detail);
    void fail(const ScenarioStep& step, const std::string& why);

    const Scenario& scenario_;
    size_t next_ = 0;
    std::optional<double> stepStart_;  // when the waiting step began
    bool autopilot_;
    ScenarioReport report_;
    bool relaunchAllowed_ = false;
    std::optional<double> relaunch_;

    // Pointer ids of the held fingers, apart from the mouse's and the bot's.
    static constexpr int kFirstHoldPointer = 20;
    struct Finger {
        int pointer;
        Vec2 at;
    };
    std::map<std::string, Finger> held_;
};

}  // namespace tsim
