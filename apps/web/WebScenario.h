#pragma once
// `?scenario=FILE` in the page, as `--scenario FILE` in the window: a scenario's steps played
// before each frame, the way a player's fingers would work the screens, so that any screen can
// be reached in the browser and looked at (the content folder is in the page's package, at
// /content). The page asks how it went with tsim_web_scenario_state().
#include <memory>
#include <optional>

#include "autopilot/Autopilot.h"
#include "autopilot/Scenario.h"
#include "autopilot/ScenarioRunner.h"

namespace tsim {

struct GameOptions;

class WebScenario {
public:
    // The scenario the options name, its header applied to them (a level's scenario starts in
    // that level); null when they name none. A file that cannot be read is told on the page and
    // in the console, and its state reads "failed".
    static std::unique_ptr<WebScenario> fromOptions(GameOptions& options);

    explicit WebScenario(Scenario scenario);
    ~WebScenario();

    // The steps that are due, before a frame of the game.
    void beforeFrame();

private:
    Scenario scenario_;
    ScenarioRunner runner_;
    std::optional<Autopilot> pilot_;
    int frames_ = 0;
    bool told_ = false;  // the outcome is in the console
};

}  // namespace tsim
