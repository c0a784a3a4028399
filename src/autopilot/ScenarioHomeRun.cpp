#include "autopilot/ScenarioHomeRun.h"

#include <memory>
#include <optional>

#include "app/GameStartup.h"
#include "app/StartClock.h"
#include "autopilot/Autopilot.h"
#include "autopilot/HeadlessStep.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/text/NumberFormat.h"
#include "state/ResetGameState.h"

namespace tsim {

namespace {
}

HomeRunResult ScenarioHomeRun::run(const Scenario& scenario, const std::string& contentDir, double maxSeconds) {
    HomeRunResult result;
    log::setSink([&](log::Level level, const std::string& message) {
        if (level != log::Level::Error) return;
        if (result.errors++ == 0) result.firstError = message;
    });
    Device::reset();
    // No browser opens from a test run: the addresses the game asks for are only recorded.
    Device::install(std::make_unique<RecordingLinks>());
    resetGameState();
    {
        std::optional<Engine> engine;
        std::optional<GameStartup> startup;
        StartupOptions options;
        options.contentDir = contentDir;
        options.memoryStore = true;
        options.seed = SeededRandom::kFixedSeed;  // a scenario repeats exactly
        // Takes the options by reference, so a relaunch sees the keepStore set just before it. The
        // startup is built on the engine, so the engine comes first.
        const auto launch = [&] {
            engine.emplace();
            startup.emplace(*engine, options);
            engine->scenes().loadNow("HomeScene");
        };
        launch();

        ScenarioRunner script(scenario, /*autopilotOn=*/false);
        script.allowRelaunch();
        // The bot exists only once a step asks for it: it reads the scene of a drive.
        std::optional<Autopilot> pilot;
        const long frames = static_cast<long>(maxSeconds / kHeadlessStep);
        long frame = 0;
        for (; frame < frames; ++frame) {
            // The first frame runs without the script, so the steps begin on a scene that has
            // already had a frame.
            if (frame > 0) {
                script.beforeFrame({static_cast<double>(frame) * kHeadlessStep, result.errors});
                if (script.failed() || script.done()) break;
            }
            if (const auto away = script.takeRelaunch()) {
                // The player quits; the saved data stays; the game starts again later.
                pilot.reset();
                engine->applicationQuit();
                // The bot and the startup were both given the engine, so they are destroyed before
                // it.
                startup.reset();
                engine.reset();
                moveClockOn(*away);
                options.keepStore = true;
                launch();
            }
            if (script.autopilotOn()) {
                if (!pilot) pilot.emplace(*engine);
                pilot->beforeFrame(kHeadlessStep);
            }
            engine->frame(kHeadlessStep);
            if (Device::quit().requested()) break;
        }
        result.simSeconds = static_cast<double>(frame) * kHeadlessStep;
        if (!script.done() && !script.failed()) {
            // The count reaches its limit only when time ran out; a break on a quit request leaves
            // it lower.
            const std::string why = frame == frames ? "the time limit of " + NumberFormat::general(static_cast<float>(maxSeconds)) + " s"
                                                    : "the game quit";
            script.afterDrive({result.simSeconds, result.errors}, why);
        }
        result.report = script.report();
        result.scene = SceneLoader::activeSceneName();
        engine->applicationQuit();
        pilot.reset();
        startup.reset();
        engine.reset();
    }
    resetGameState();
    Device::reset();
    // The sink writes into the local result, so it must be gone before the return. Removing it
    // last still counts errors logged while closing down.
    log::setSink(nullptr);
    return result;
}

}  // namespace tsim
