// train-game: the game in a desktop window. Start-up, the frame loop and shut-down in one place.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "DemoScene.h"
#include "GameKeys.h"
#include "KeyboardControls.h"
#include "PngFile.h"
#include "app/GameStartup.h"
#include "autopilot/Autopilot.h"
#include "autopilot/DriveRunner.h"
#include "autopilot/PointerControls.h"
#include "frontend/Loading_Script.h"
#include "levels/ThrottleModel.h"
#include "platform/backends/al/OpenAlBackend.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/backends/glfw/KeyBindings.h"
#include "platform/backends/glfw/KeyNames.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/media/AudioSystem.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiDriver.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

using namespace tsim;
using WallClock = std::chrono::steady_clock;

namespace {

struct Options {
    StartupOptions startup;
    int level = -1;
    std::string screenshot;
    int frames = 30;
    bool bench = false;
    int benchFrames = 600;
    int width = 1280, height = 720;
    bool mute = false;
    double fastForward = 0;       // simulated seconds run without drawing first
    int view = 0;                 // driving views to step on with the view button at the start
    std::vector<std::string> prefabs;  // screens to look at on their own
    std::vector<std::string> presses;  // buttons pressed once the fast-forward is over
    std::string autopilot;        // empty: the player drives
    std::string hands = "keys";   // how the bot works the controls
};

// The pointer id the bot's mouse uses, apart from the real mouse (0).
constexpr int kBotPointer = 1;

// The bot's hands for the window: the keyboard (through the same key table as the player's),
// the mouse, or the widgets directly.
std::unique_ptr<Controls> botHands(const std::string& name, input::KeyBindings& keys) {
    if (name == "keys") return std::make_unique<KeyboardControls>(keys, gameKeyBindings());
    if (name == "mouse") return std::make_unique<PointerControls>(kBotPointer);
    return std::make_unique<WidgetControls>();
}

// Ctrl-C or a polite kill ends the game the way closing the window does, saving on the way out.
std::atomic<bool> g_stopRequested{false};
void requestStop(int) { g_stopRequested = true; }

double millisecondsSince(WallClock::time_point t) { return std::chrono::duration<double, std::milli>(WallClock::now() - t).count(); }

// The font ships in the build's content; the system's copy is the fallback.
std::string fontPath(const std::string& contentDir) {
    for (const std::string& p : {contentDir + "/fonts/DejaVuSans.ttf", std::string(TSIM_FONT_FILE),
                                 std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")})
        if (std::filesystem::exists(p)) return p;
    return TSIM_FONT_FILE;
}

// The level's scene once the levels exist; the demo drive until then.
std::string firstScene(Engine& engine, int level) {
    if (level >= 0) {
        const std::string name = "level" + std::to_string(level);
        if (engine.scenes().hasScene(name)) return name;
        std::fprintf(stderr, "train-game: there is no scene \"%s\" yet; starting the demo drive\n", name.c_str());
    } else if (engine.scenes().hasScene("HomeScene")) {
        return "HomeScene";
    }
    return demo::kDemoSceneName;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

}  // namespace

int main(int argc, char** argv) {
    const WallClock::time_point started = WallClock::now();
    Options o;
    o.startup.contentDir = TSIM_CONTENT_DIR;
    CLI::App app{"train-game: the train-driving game in a window"};
    app.add_option("--level", o.level, "start in this level (0 to 11)")->check(CLI::Range(0, 11));
    app.add_option("--data-dir", o.startup.dataDir, "where the saved data lives (default: the platform's data folder)");
    app.add_option("--content", o.startup.contentDir, "the content folder")->capture_default_str();
    app.add_option("--screenshot", o.screenshot, "render some frames, write this PNG file and exit");
    app.add_option("--frames", o.frames, "frames to render before the screenshot")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_flag("--bench", o.bench, "run a fixed number of frames and print the frame times");
    app.add_option("--bench-frames", o.benchFrames, "frames the benchmark runs")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--width", o.width, "window width in pixels")->check(CLI::Range(64, 8192))->capture_default_str();
    app.add_option("--height", o.height, "window height in pixels")->check(CLI::Range(64, 8192))->capture_default_str();
    app.add_flag("--mute", o.mute, "no sound device");
    app.add_option("--autopilot", o.autopilot, "let the bot drive: drive (default), pass-station, run-red, miss-turn")
        ->expected(0, 1)->default_str("drive");
    app.add_option("--fast-forward", o.fastForward, "run this many simulated seconds without drawing before the frames count")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--view", o.view, "press the view button this many times once the fast-forward is over (1: the cab)")
        ->check(CLI::Range(0, 8));
    app.add_option("--clock", o.startup.clock, "start the local date and time at this moment: \"YYYY-MM-DD HH:MM[:SS]\"");
    app.add_option("--prefab", o.prefabs, "show this prefab (a screen) on an empty scene, to look at it (repeatable)");
    app.add_option("--press", o.presses, "press this button once the fast-forward is over (repeatable)");
    app.add_option("--hands", o.hands, "how the bot works the controls: keys, mouse or widgets")
        ->check(CLI::IsMember({"keys", "mouse", "widgets"}))->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    std::optional<AutopilotMode> pilotMode;
    if (app.count("--autopilot")) {
        pilotMode = parseAutopilotMode(o.autopilot.empty() ? "drive" : o.autopilot);
        if (!pilotMode) return std::fprintf(stderr, "train-game: unknown autopilot mode \"%s\"\n", o.autopilot.c_str()), 2;
    }
    // The benchmark is a fixed drive by the bot.
    if (o.bench && !pilotMode) pilotMode = AutopilotMode::Drive;

    // Screenshots and benchmarks are throw-away runs: the same fixed steps every time, no
    // sound, and the player's saved data left alone unless a folder is named.
    const bool scripted = !o.screenshot.empty() || o.bench;
    o.startup.memoryStore = scripted && o.startup.dataDir.empty();

    if (!o.startup.dataDir.empty()) {
        std::error_code ignored;  // a folder that cannot be made is reported by the store
        std::filesystem::create_directories(o.startup.dataDir, ignored);
    }
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    Engine engine;
    GameStartup startup(engine, o.startup);

    input::WindowOptions windowOptions;
    windowOptions.width = o.width;
    windowOptions.height = o.height;
    windowOptions.vsync = !scripted;
    windowOptions.pauseOnFocusLoss = !scripted;
    windowOptions.title = Device::appInfo().productName;
    std::string problem;
    auto window = input::GlfwWindow::open(windowOptions, problem);
    if (!window) {
        std::fprintf(stderr, "train-game: cannot open the window: %s\n", problem.c_str());
        return 1;
    }


    std::unique_ptr<gl::GlRenderer> renderer;
    try {
        renderer = std::make_unique<gl::GlRenderer>(fontPath(o.startup.contentDir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "train-game: the renderer cannot start: %s\n", e.what());
        return 1;
    }
    if (!renderer->fontProblem().empty()) std::fprintf(stderr, "train-game: no text: %s\n", renderer->fontProblem().c_str());

    if (!scripted && !o.mute) {
        if (auto audio = al::OpenAlBackend::open(problem))
            AudioSystem::of(engine).setBackend(std::move(audio));
        else
            std::fprintf(stderr, "train-game: playing without sound: %s\n", problem.c_str());
    }

    // Saved data that could not be read was moved aside: the player must hear of it.
    if (!startup.notice().empty()) Device::toast().show(startup.notice(), Toast::kLongSeconds);

    // Until the home scene exists, a level started directly on a fresh store finds the saved data
    // as the inventory screen leaves it (train, fuel paid), and the loading screen's resets.
    if (o.level >= 0) {
        if (PrefStore::GetInt(keys::FIRST_TIME_INVENTORY) == 0)
            DriveRunner::seedStore(o.level, ThrottleModel::trainOfLevel(o.level), true);
        GameManager::levelNo = o.level;
        Loading_Script::resetDriveBeforeLevel();
    }
    demo::registerDemoScene(engine);
    if (!o.prefabs.empty()) engine.scenes().registerScene("PrefabView", [](Engine&) {});
    engine.scenes().loadNow(o.prefabs.empty() ? firstScene(engine, o.level) : "PrefabView");
    for (const std::string& prefab : o.prefabs)
        if (!loadPrefab(prefab)) return std::fprintf(stderr, "train-game: there is no prefab \"%s\"\n", prefab.c_str()), 2;

    input::KeyBindings keys(gameKeyBindings());
    window->attach(engine, &keys);
    const std::unique_ptr<Controls> hands = botHands(o.hands, keys);
    std::optional<Autopilot> pilot;
    if (pilotMode) pilot.emplace(engine, *pilotMode, hands.get());

    constexpr double kFixedStep = 1.0 / 60.0;
    const int frameLimit = !o.screenshot.empty() ? o.frames : o.bench ? o.benchFrames : -1;
    // One step of the game: the bot acts, the keys reach the controls, the frame runs.
    auto step = [&](double dt) {
        if (pilot) pilot->beforeFrame(dt);
        keys.update(engine, dt);
        engine.frame(dt);
    };
    // Getting somewhere along the line (for a screenshot of a station or a signal): the drive
    // runs at the fixed step without drawing.
    for (double t = 0; t < o.fastForward && !Device::quit().requested(); t += kFixedStep) step(kFixedStep);
    for (int k = 0; k < o.view; ++k) ui::press("CameraBtn");
    for (const std::string& name : o.presses) ui::press(name);
    std::vector<double> frameTimes;
    double firstFrameAt = 0;
    double last = window->time();
    int status = 0;
    for (int frame = 0; !window->shouldClose(); ++frame) {
        const WallClock::time_point frameStart = WallClock::now();
        window->pollEvents();
        const double now = window->time();
        const double dt = scripted ? kFixedStep : now - last;
        last = now;

        step(dt);
        renderer->render(engine, window->framebufferWidth(), window->framebufferHeight(), window->pressedObjects());

        if (frame == 0) {
            renderer->finish();
            firstFrameAt = millisecondsSince(started);
        }
        if (frameLimit > 0 && frame + 1 >= frameLimit && !o.screenshot.empty()) {
            const int w = window->framebufferWidth(), h = window->framebufferHeight();
            if (!writePng(o.screenshot, w, h, renderer->readPixels(w, h))) {
                std::fprintf(stderr, "train-game: cannot write %s\n", o.screenshot.c_str());
                status = 1;
            }
            break;
        }
        window->swapBuffers();
        if (o.bench) {
            renderer->finish();
            frameTimes.push_back(millisecondsSince(frameStart));
            if (frame + 1 >= frameLimit) break;
        }
        if (Device::quit().requested() || g_stopRequested) break;
    }
    engine.applicationQuit();

    if (o.bench) {
        const gl::FrameStats& s = renderer->lastFrame();
        std::printf("frames %zu  frame time p50 %.2f ms  p95 %.2f ms  first frame %.0f ms after start\n", frameTimes.size(),
                    percentile(frameTimes, 0.5), percentile(frameTimes, 0.95), firstFrameAt);
        std::printf("draw calls %d  scene vertices %zu (static drawn %zu)  ui vertices %zu  static rebuilds %zu  (%s)\n",
                    s.drawCalls, s.sceneVertices, s.staticVerticesDrawn, s.uiVertices, renderer->batcher().staticRebuilds(),
                    window->contextDescription().c_str());
    }
    return status;
}
