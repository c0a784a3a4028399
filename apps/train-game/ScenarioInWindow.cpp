#include "ScenarioInWindow.h"

#include <cstdio>
#include <optional>

#include "GameLoop.h"
#include "ScriptedRuns.h"
#include "autopilot/Autopilot.h"
#include "autopilot/ScenarioRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace tsim {

int playScenarioInWindow(GameLoop& loop, const Scenario& scenario, const std::string& screenshot, int frames, int benchFrames) {
    int errors = 0;
    log::setSink([&](log::Level level, const std::string& message) {
        if (level == log::Level::Error) ++errors;
        std::fprintf(stderr, "%s\n", message.c_str());
    });
    ScenarioRunner script(scenario, /*autopilotOn=*/false);
    std::optional<Autopilot> pilot;
    for (int frame = 0; !loop.over() && !script.done() && !script.failed(); ++frame) {
        if (frame > 0) script.beforeFrame({Time::unscaledTime(), errors});
        if (script.failed() || script.done()) break;
        if (script.autopilotOn()) {
            if (!pilot) pilot.emplace(Engine::current());
            pilot->beforeFrame(Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : 1.0 / 60);
        }
        loop.step();
    }
    log::setSink(nullptr);
    if (script.failed()) {
        std::fprintf(stderr, "train-game: FAIL %s\n", script.report().failure->str().c_str());
        return 1;
    }
    for (const std::string& check : script.report().checks) std::printf("ok    %s\n", check.c_str());
    if (!screenshot.empty()) return takeScreenshot(loop, screenshot, frames);
    if (benchFrames > 0) return runBench(loop, benchFrames);
    loop.run();
    return 0;
}

}  // namespace tsim
