// train-game: the game in a desktop window. The program's whole life, top to bottom: the
// options, the saved data, the window, the sound, the first scene, the frames, the goodbye.
#include <cstdio>
#include <optional>
#include <vector>
#include <filesystem>

#include "CampaignInWindow.h"
#include "GameLoop.h"
#include "GameOptions.h"
#include "GameStart.h"
#include "SoundStart.h"
#include "ScenarioInWindow.h"
#include "ScriptedRuns.h"
#include "app/GameStartup.h"
#include "autopilot/ScenarioParser.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/device/QuitSignals.h"
#include "platform/media/MixingAudioBackend.h"
#include "platform/media/WavFile.h"

using namespace tsim;

int main(int argc, char** argv) {
    const GameLoop::WallClock::time_point started = GameLoop::WallClock::now();
    GameOptions options;
    options.startup.contentDir = TSIM_CONTENT_DIR;
    if (const std::optional<int> exitStatus = parseGameOptions(argc, argv, options)) return *exitStatus;
    if (!options.startup.dataDir.empty()) {
        std::error_code ignored;  // a folder that cannot be made is reported by the store
        std::filesystem::create_directories(options.startup.dataDir, ignored);
    }
    std::optional<Scenario> scenario;
    if (!options.scenario.empty()) {
        std::vector<ScenarioError> problems;
        scenario = ScenarioParser::parseFile(options.scenario, problems);
        if (!scenario) {
            for (const ScenarioError& e : problems) std::fprintf(stderr, "%s\n", e.str().c_str());
            return 2;
        }
        if (!scenario->atHome) {
            options.level = scenario->level;
            options.freshPlayer = scenario->freshPlayer;
        }
    }
    QuitSignals::install();  // Ctrl-C or a polite kill ends the game as closing the window does

    Engine engine;
    GameStartup startup(engine, options.startup);
    const auto window = openGameWindow(options);
    if (!window) return 1;
    if (!options.floor.empty()) return runFloorBench(*window, options.floor, options.benchFrames);
    const auto renderer = startRenderer(options);
    if (!renderer) return 1;
    MixingAudioBackend* recorder = startSound(engine, options);
    startFirstScene(engine, startup, options);

    GameLoop loop(engine, *window, *renderer, options, started, &QuitSignals::flag());
    loop.prepare();
    int status = 0;
    if (options.campaign)
        status = playCampaignInWindow(loop, options.screenshot, options.frames);
    else if (scenario)
        status = playScenarioInWindow(loop, *scenario, options.screenshot, options.frames, options.bench ? options.benchFrames : 0);
    else if (!options.expect.empty())
        status = playUntilResult(loop, options.expect);
    else if (!options.screenshot.empty())
        status = takeScreenshot(loop, options.screenshot, options.frames);
    else if (options.bench)
        status = runBench(loop, options.benchFrames);
    else
        loop.run();
    loop.quit();
    std::string problem;
    if (recorder && !WavFile::write(options.recordAudio, WavData{2, recorder->sampleRate(), recorder->recording()}, problem)) {
        std::fprintf(stderr, "train-game: --record-audio: %s\n", problem.c_str());
        if (!status) status = 1;
    }
    // A screen that could not be built was shown as such; the exit status says it too.
    if (const auto& failed = engine.scenes().failures(); !failed.empty()) {
        std::fprintf(stderr, "train-game: %zu scene load(s) failed, the first \"%s\"\n", failed.size(), failed.front().scene.c_str());
        if (!status) status = 2;
    }
    return status ? status : QuitSignals::exitStatus();
}
