#include "GameOptions.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>

#include "platform/core/Random.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

namespace {

void declare(CLI::App& app, GameOptions& o) {
    app.add_option("--level", o.level, "start in this level (0 to 11)")->check(CLI::Range(0, 11));
    app.add_flag_function(
        "--returning", [&o](std::int64_t) { o.freshPlayer = false; },
        "the level (--level) is a returning player's drive: the first drive's welcome and hints already seen");
    app.add_option("--data-dir", o.startup.dataDir, "where the saved data lives (default: the platform's data folder)");
    app.add_option("--content", o.startup.contentDir, "the content folder")->capture_default_str();
    app.add_option("--screenshot", o.screenshot, "render some frames, write this PNG file and exit");
    app.add_option("--frames", o.frames, "frames to render before the screenshot")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--bench", o.bench, "run a fixed number of frames and print the frame times");
    app.add_option("--bench-frames", o.benchFrames, "frames the benchmark runs")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--floor", o.floor,
                   "benchmark the floor frames are measured against instead of the game: clear (the screen cleared) or quad "
                   "(cleared, then one full-screen textured quad), in the game's window")
        ->check(CLI::IsMember({"clear", "quad"}));
    app.add_option("--width", o.width, "window width in pixels")->check(CLI::Range(64, 8192))->capture_default_str();
    app.add_option("--height", o.height, "window height in pixels")->check(CLI::Range(64, 8192))->capture_default_str();
    app.add_flag("--mute", o.mute, "no sound device");
    app.add_option("--record-audio", o.recordAudio, "mix the run's sound in software into this wave file (nothing is played)");
    app.add_option_function<std::uint64_t>(
        "--seed", [&o](const std::uint64_t& seed) { o.startup.seed = seed; },
        "seed of the random numbers, for runs that must repeat (default: from the clock; screenshots and benchmarks: fixed)");
    app.add_option("--autopilot", o.autopilot, "let the bot drive: drive (default), pass-station, run-red, miss-turn, human (from what the screen shows)")
        ->expected(0, 1)->default_str("drive");
    app.add_option("--fast-forward", o.fastForward, "run this many simulated seconds without drawing before the frames count")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--view", o.view, "press the view button this many times once the fast-forward is over (1: the cab)")
        ->check(CLI::Range(0, 8));
    app.add_option("--clock", o.startup.clock, "start the local date and time at this moment: \"YYYY-MM-DD HH:MM[:SS]\"");
    app.add_option("--prefab", o.prefabs, "show this prefab (a screen) on an empty scene, to look at it (repeatable)");
    app.add_option("--press", o.presses, "press this button once the fast-forward is over (repeatable)");
    app.add_option("--hands", o.hands, "how the bot works the controls: keys, mouse, fingers (taps; in the browser through its touch events) or widgets")
        ->check(CLI::IsMember({"keys", "mouse", "fingers", "widgets"}))->capture_default_str();
    app.add_option("--scenario", o.scenario,
                   "play a scenario file's steps in the window on a fresh install (from home, or in its level); "
                   "with --screenshot the picture is taken after its last step")
        ->check(CLI::ExistingFile);
    app.add_flag("--campaign", o.campaign,
                 "let the bot play the whole game from a fresh install through the menus' buttons, level after level");
    app.add_option("--render-scale", o.renderScale, "draw the 3D scene at this share of the window, 0.5 to 1 (default: the saved setting, else chosen from the frame time)")
        ->check(CLI::Range(0.5, 1.0));
    app.add_option("--expect", o.expect,
                   "play the level (--level) at the fixed step until its result popup opens, print the outcome and exit 0 "
                   "when it is this one: completed or failed")
        ->check(CLI::IsMember({"completed", "failed"}));
}

}  // namespace

// A given flag is at least 0.5, so 0 can stand for "not given". The flag wins even for a
// screenshot: --render-scale 0.5 with --screenshot draws at 0.5, --screenshot alone at 1.
// Otherwise the store is read anew at each call, which is how a setting changed during play
// reaches GameLoop::followRenderScale().
float GameOptions::renderScaleChoice() const {
    if (renderScale > 0) return renderScale;
    if (!screenshot.empty()) return 1.0f;
    return PrefStore::GetFloat(keys::RENDER_SCALE, 0);
}

std::optional<AutopilotMode> GameOptions::pilotMode() const {
    if (autopilotAsked) return parseAutopilotMode(autopilot.empty() ? "drive" : autopilot);
    if (bench && scenario.empty()) return AutopilotMode::Drive;  // a scenario's screen is benched as its steps leave it
    return std::nullopt;
}

std::optional<int> parseGameOptions(int argc, const char* const* argv, GameOptions& o) {
    CLI::App app{"train-game: the train-driving game in a window"};
    declare(app, o);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (app.count("--autopilot")) o.autopilotAsked = true;
    if (!o.expect.empty() && o.level < 0) {
        std::fprintf(stderr, "train-game: --expect needs the level to play (--level)\n");
        return 2;
    }
    if (o.autopilotAsked && !parseAutopilotMode(o.autopilot.empty() ? "drive" : o.autopilot)) {
        std::fprintf(stderr, "train-game: unknown autopilot mode \"%s\"\n", o.autopilot.c_str());
        return 2;
    }
    // A scenario or the campaign sets its own stage: a fresh install, whatever the player has saved.
    o.startup.memoryStore = o.staged() && o.startup.dataDir.empty();
    // Runs that must repeat draw the same numbers every time.
    if (o.staged() && !o.startup.seed) o.startup.seed = SeededRandom::kFixedSeed;
    return std::nullopt;
}

}  // namespace tsim
