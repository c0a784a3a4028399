#include "WebScenario.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameOptions.h"
#include "autopilot/ScenarioParser.h"
#include "platform/backends/web/WebPage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace tsim {

namespace {

// "none" without a scenario, "running" while its steps play, then "done" or "failed: why".
std::string gState = "none";
int gErrors = 0;  // errors the game logged since the scenario began

}  // namespace

std::unique_ptr<WebScenario> WebScenario::fromOptions(GameOptions& options) {
    if (options.scenario.empty()) return nullptr;
    std::vector<ScenarioError> problems;
    std::optional<Scenario> scenario = ScenarioParser::parseFile(options.scenario, problems);
    if (!scenario) {
        std::string why;
        for (const ScenarioError& e : problems) {
            std::fprintf(stderr, "%s\n", e.str().c_str());
            if (why.empty()) why = e.str();
        }
        gState = "failed: " + why;
        WebPage::showProblem("The scenario in this address cannot be played: " + why);
        return nullptr;
    }
    if (!scenario->atHome) {
        options.level = scenario->level;
        options.freshPlayer = scenario->freshPlayer;
    }
    return std::make_unique<WebScenario>(std::move(*scenario));
}

WebScenario::WebScenario(Scenario scenario) : scenario_(std::move(scenario)), runner_(scenario_, /*autopilotOn=*/false) {
    gState = "running";
    log::setSink([](log::Level level, const std::string& message) {
        if (level == log::Level::Error) ++gErrors;
        std::fprintf(stderr, "%s\n", message.c_str());
    });
}

WebScenario::~WebScenario() { log::setSink(nullptr); }

void WebScenario::beforeFrame() {
    if (runner_.failed() || runner_.done()) {
        if (told_) return;
        told_ = true;
        if (runner_.failed()) {
            gState = "failed: " + runner_.report().failure->str();
            std::fprintf(stderr, "scenario: FAIL %s\n", runner_.report().failure->str().c_str());
        } else {
            gState = "done";
            for (const std::string& check : runner_.report().checks) std::printf("ok    %s\n", check.c_str());
        }
        return;
    }
    // As in the window: the first step runs after the first frame.
    if (frames_++ > 0) runner_.beforeFrame({Time::unscaledTime(), gErrors});
    if (runner_.autopilotOn()) {
        if (!pilot_) pilot_.emplace(Engine::current());
        pilot_->beforeFrame(Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : 1.0 / 60);
    }
}

}  // namespace tsim

extern "C" {

// How the address's scenario went: "none", "running", "done" or "failed: why".
EMSCRIPTEN_KEEPALIVE const char* tsim_web_scenario_state() { return tsim::gState.c_str(); }

}
