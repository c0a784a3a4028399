// The game in the browser: the same start-up and the same frame as the desktop window
// (apps/train-game), driven by the page's animation frames instead of a loop of our own. The
// page's address parameters are the desktop's flags (?level=0&autopilot → --level 0 --autopilot).
#include <emscripten/emscripten.h>

#include <memory>

#include "FingerControls.h"
#include "GameLoop.h"
#include "GameOptions.h"
#include "GameStart.h"
#include "app/GameStartup.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/backends/web/WebPage.h"
#include "platform/backends/web/WebTouch.h"
#include "platform/core/Engine.h"

using namespace tsim;

namespace {

// Everything the page keeps alive between animation frames, for as long as the page is open.
struct WebGame {
    GameOptions options;
    Engine engine;
    std::unique_ptr<GameStartup> startup;
    std::unique_ptr<input::GlfwWindow> window;
    std::unique_ptr<gl::GlRenderer> renderer;
    std::unique_ptr<WebPage> page;
    std::unique_ptr<WebTouch> touch;
    std::unique_ptr<GameLoop> loop;
    bool running = true;
    bool firstFrameTold = false;

    // One animation frame: follow the page's size, pause while hidden or held upright, else play.
    void frame() {
        if (page->update()) window->setSize(page->canvasWidth(), page->canvasHeight());
        if (page->shouldRun() != running) {
            running = page->shouldRun();
            engine.applicationPause(!running);  // the store commits on the way into a pause
            if (running) loop->skipTime();
        }
        if (!running) return;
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

void animationFrame(void* game) { static_cast<WebGame*>(game)->frame(); }

}  // namespace

int main(int argc, char** argv) {
    const GameLoop::WallClock::time_point started = GameLoop::WallClock::now();
    auto* game = new WebGame();  // lives as long as the page
    game->options.startup.contentDir = "/content";
    if (const std::optional<int> exitStatus = parseGameOptions(argc, argv, game->options)) {
        if (*exitStatus != 0)
            WebPage::showProblem("The game cannot start with this address's parameters (the browser's console says which).");
        return *exitStatus;
    }
    const GameOptions& options = game->options;

    game->startup = std::make_unique<GameStartup>(game->engine, options.startup);
    if (!game->startup->notice().empty()) WebPage::showNotice(game->startup->notice());
    game->window = openGameWindow(options);
    if (!game->window) {
        WebPage::showProblem(
            "This browser cannot show the game: it needs WebGL 2, which is off or missing here. "
            "Try a current Chrome, Firefox, Safari or Edge, or turn on hardware acceleration.");
        return 1;
    }
    game->renderer = startRenderer(options);
    if (!game->renderer) {
        WebPage::showProblem("The game cannot draw in this browser: its graphics refused to start.");
        return 1;
    }
    startSound(game->engine, options);
    startFirstScene(game->engine, *game->startup, options);

    game->page = std::make_unique<WebPage>();
    game->touch = std::make_unique<WebTouch>(game->engine);
    game->loop = std::make_unique<GameLoop>(game->engine, *game->window, *game->renderer, options, started, nullptr,
                                            std::make_unique<FingerControls>());
    game->loop->addPressedSource([touch = game->touch.get()](auto& out) { touch->addPressedObjects(out); });
    game->loop->prepare();
    emscripten_set_main_loop_arg(animationFrame, game, 0, false);
    return 0;
}
