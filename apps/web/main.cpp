// The game in the browser: the same start-up and the same frame as the desktop window
// (apps/train-game), driven by the page's animation frames instead of a loop of our own. The
// page's address parameters are the desktop's flags (?level=0&autopilot → --level 0 --autopilot).
#include <emscripten/emscripten.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FingerControls.h"
#include "GameLoop.h"
#include "GameOptions.h"
#include "GameStart.h"
#include "WebScenario.h"
#include "app/GameStartup.h"
#include "platform/backends/gl/Gl.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/backends/web/WebAudioOutput.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebTouch.h"
#include "platform/content/JsonDocument.h"
#include "platform/core/Engine.h"

using namespace tsim;

namespace {

// A step that runs again (its own task each time) holds the page about this long at most.
constexpr double kStepBudgetMs = 6;
// A level builds in the loading screen's frames, this long a frame, so they keep to the
// display's rate: its count moves a step a frame.
constexpr double kFrameSliceMs = 5;

// Everything the page keeps alive between animation frames, for as long as the page is open.
struct WebGame {
    GameOptions options;
    GameLoop::WallClock::time_point started;
    Engine engine;
    std::unique_ptr<GameStartup> startup;
    std::unique_ptr<input::GlfwWindow> window;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::unique_ptr<WebPage> page;
    std::unique_ptr<WebTouch> touch;
    std::unique_ptr<GameLoop> loop;
    std::unique_ptr<WebAudioOutput> audio;
    std::unique_ptr<WebScenario> scenario;  // ?scenario=FILE
    std::size_t startStepsDone = 0;
    bool parseListed = false;
    std::vector<std::string> toParse;     // content files still to parse ahead
    std::optional<std::string> firstScene;  // once the store is ready for it
    double stepEndsAt = 0;                  // when a step that can run again should stop
    bool stepTimeUp() const { return emscripten_get_now() >= stepEndsAt; }
    bool running = true;
    bool soundStarted = false;
    bool firstFrameTold = false;

    // One turn of the main loop: the next step of the start, or the game's frame.
    void frame();

    // Follow the page's size, pause while hidden or held upright, else play a frame.
    void play() {
        if (page->update()) window->setSize(page->canvasWidth(), page->canvasHeight());
        if (page->shouldRun() != running) {
            running = page->shouldRun();
            engine.applicationPause(!running);  // the store commits on the way into a pause
            if (audio) audio->setRunning(running);
            if (running) loop->skipTime();
        }
        if (!running) return;
        // Sound starts with the player's first touch or key: the browser would hold it silent
        // before that, and opening it costs the first frames a long wait.
        if (!soundStarted && WebPage::touched()) {
            soundStarted = true;
            // Scripted runs play none, as on the desktop.
            if (!options.scripted() && !options.mute) audio = WebAudioOutput::open(engine);
        }
        if (scenario) scenario->beforeFrame();
        stepEndsAt = emscripten_get_now() + kFrameSliceMs;
        loop->step();
        if (!firstFrameTold) {
            WebPage::firstFrameDrawn(loop->firstFrameMs());
            firstFrameTold = true;
        }
        if (loop->over()) {
            // A page cannot close itself: the game saves, stops and says how to come back.
            loop->quit();
            emscripten_cancel_main_loop();
            WebPage::showProblem("You left the game. Reload the page to play again.");
        }
    }
};

// The start, a step per task, so that the page keeps answering (and its splash shows the
// progress) while the game builds. A step that fails has shown the page why.
enum class Step { done, again, failed };
struct StartStep {
    const char* what;  // for the splash
    Step (*run)(WebGame&);
};


Step stepResult(bool ok) { return ok ? Step::done : Step::failed; }
// Says so on the page; false, for a failed step.
bool cannotDraw() {
    WebPage::showProblem("The game cannot draw in this browser: its graphics refused to start.");
    return false;
}

// The content files the first scene and the levels build from, parsed a few at a time: a
// screen or a level that opens later finds its files already parsed.
Step parseAhead(WebGame& g) {
    if (!g.parseListed) {
        g.parseListed = true;
        for (const char* folder : {"/content/scenes", "/content/prefabs", "/content/routes"}) {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
                if (entry.path().extension() == ".json") g.toParse.push_back(entry.path().string());
        }
    }
    while (!g.toParse.empty() && !g.stepTimeUp()) {
        JsonDocument::parseAhead(g.toParse.back());
        g.toParse.pop_back();
    }
    return g.toParse.empty() ? Step::done : Step::again;
}
constexpr StartStep kStartSteps[] = {
    {"Reading the game", [](WebGame& g) {
         g.startup = std::make_unique<GameStartup>(g.engine, g.options.startup);
         if (!g.startup->notice().empty()) WebPage::showNotice(g.startup->notice());
         return Step::done;
     }},
    {"Reading the stations", parseAhead},
    {"Opening the screen", [](WebGame& g) {
         g.window = openGameWindow(g.options);
         if (!g.window)
             WebPage::showProblem(
                 "This browser cannot show the game: it needs WebGL 2, which is off or missing here. "
                 "Try a current Chrome, Firefox, Safari or Edge, or turn on hardware acceleration.");
         return stepResult(g.window != nullptr);
     }},
    {"Preparing the pictures", [](WebGame& g) {
         // The GPU compiles the shaders while the station is built; they are checked after.
         g.renderer = beginRenderer(g.options);
         return stepResult(g.renderer != nullptr || cannotDraw());
     }},
    {"Building the station", [](WebGame& g) {
         if (!g.firstScene) g.firstScene = prepareFirstScene(g.engine, *g.startup, g.options);
         if (g.firstScene->empty()) return Step::done;
         return g.engine.scenes().loadInSlices(*g.firstScene, [&g] { return g.stepTimeUp(); }) ? Step::done : Step::again;
     }},
    {"Preparing the pictures", [](WebGame& g) { return stepResult(finishRenderer(*g.renderer) || cannotDraw()); }},
    {"Getting the train ready", [](WebGame& g) {
         g.page = std::make_unique<WebPage>();
         g.touch = std::make_unique<WebTouch>(g.engine);
         g.loop = std::make_unique<GameLoop>(g.engine, *g.window, *g.renderer, g.options, g.started, nullptr,
                                             std::make_unique<FingerControls>());
         g.loop->addPressedSource([touch = g.touch.get()](auto& out) { touch->addPressedObjects(out); });
         g.engine.scenes().setBackgroundSlices([&g] { return g.stepTimeUp(); });
         g.loop->startScene();
         return Step::done;
     }},
    {"Warming up the engine", [](WebGame& g) {
         g.loop->warmUp();
         return Step::done;
     }},
};
constexpr std::size_t kStartStepCount = sizeof kStartSteps / sizeof kStartSteps[0];

void WebGame::frame() {
    if (startStepsDone < kStartStepCount) {
        stepEndsAt = emscripten_get_now() + kStepBudgetMs;
        const Step result = kStartSteps[startStepsDone].run(*this);
        // What the step asked of the GPU starts now, while the next steps run, rather than
        // all at the first frame, which would then wait for it.
        if (renderer) glFlush();
        if (result == Step::failed) {
            emscripten_cancel_main_loop();
            return;
        }
        if (result == Step::again) return;
        ++startStepsDone;
        const char* next = startStepsDone < kStartStepCount ? kStartSteps[startStepsDone].what : "Starting";
        WebPage::startProgress(static_cast<double>(startStepsDone) / (kStartStepCount + 1), next);
        // The game's frames follow the display; the start's steps did not wait for it.
        if (startStepsDone == kStartStepCount) emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
        return;
    }
    play();
}

void animationFrame(void* game) { static_cast<WebGame*>(game)->frame(); }

}  // namespace

int main(int argc, char** argv) {
    auto* game = new WebGame();  // lives as long as the page
    game->started = GameLoop::WallClock::now();
    game->options.startup.contentDir = "/content";
    if (const std::optional<int> exitStatus = parseGameOptions(argc, argv, game->options)) {
        if (*exitStatus != 0)
            WebPage::showProblem("The game cannot start with this address's parameters (the browser's console says which).");
        return *exitStatus;
    }
    game->scenario = WebScenario::fromOptions(game->options);
    if (!game->options.scenario.empty() && !game->scenario) return 2;  // the page has said why
    WebPage::startProgress(0, kStartSteps[0].what);
    emscripten_set_main_loop_arg(animationFrame, game, 0, false);
    // The start's steps follow one another as fast as the page allows (each its own task, so the
    // page answers in between), rather than one per display frame.
    emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
