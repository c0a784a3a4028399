#pragma once
// A scenario that starts at home: a fresh install (a memory store with nothing in it) opens the
// home scene, and the steps go wherever the presses lead, through the loading screen into the
// levels and back. The run ends after the last step, at a failed step, when the game asks to
// quit, or at the time limit.
#include <string>

#include "autopilot/ScenarioRunner.h"

namespace tsim {

struct HomeRunResult {
    ScenarioReport report;
    double simSeconds = 0;
    std::string scene;     // the scene loaded when the run ended
    int errors = 0;        // errors logged during the run
    std::string firstError;
};

class ScenarioHomeRun {
public:
    ScenarioHomeRun() = delete;

    static HomeRunResult run(const Scenario& scenario, const std::string& contentDir, double maxSeconds = kMaxSeconds);

    // Long enough for a whole drive and the menus around it.
    static constexpr double kMaxSeconds = 3600;
};

}  // namespace tsim
