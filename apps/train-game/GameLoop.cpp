#include "GameLoop.h"

#include "GameKeys.h"
#include "KeyboardControls.h"
#include "autopilot/PointerControls.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/ui/UiDriver.h"

namespace tsim {

namespace {

// The pointer ids the bot's mouse and finger use, apart from the real mouse (0) and fingers.
constexpr int kBotPointer = 1;
constexpr int kBotFinger = 2;

// The bot's hands for the window: the keyboard (through the same key table as the player's),
// the mouse, a finger, or the widgets directly.
std::unique_ptr<Controls> botHands(const std::string& name, input::KeyBindings& keys, std::unique_ptr<Controls> fingers) {
    if (name == "keys") return std::make_unique<KeyboardControls>(keys, gameKeyBindings());
    if (name == "mouse") return std::make_unique<PointerControls>(kBotPointer);
    if (name == "fingers") return fingers ? std::move(fingers) : std::make_unique<PointerControls>(kBotFinger);
    return std::make_unique<WidgetControls>();
}

double millisecondsSince(GameLoop::WallClock::time_point t) {
    return std::chrono::duration<double, std::milli>(GameLoop::WallClock::now() - t).count();
}

}  // namespace

GameLoop::GameLoop(Engine& engine, input::GlfwWindow& window, gl::GlRenderer& renderer, const GameOptions& options,
                   WallClock::time_point started, const std::atomic<bool>* stop, std::unique_ptr<Controls> fingers)
    : engine_(engine), window_(window), renderer_(renderer), options_(options), started_(started), stop_(stop),
      keys_(gameKeyBindings()) {
    window_.attach(engine_, &keys_);
    renderScaleChosen_ = gl::RenderScale::chosenShare(options_.renderScaleChoice());  // as the start gave it
    hands_ = botHands(options_.hands, keys_, std::move(fingers));
    if (const std::optional<AutopilotMode> mode = options_.pilotMode()) {
        if (*mode == AutopilotMode::Human)
            person_.emplace(engine_, static_cast<unsigned>(options_.startup.seed.value_or(1)));
        else
            pilot_.emplace(engine_, *mode, hands_.get());
    }
}

GameLoop::~GameLoop() = default;

void GameLoop::prepare() {
    startScene();
    warmUp();
}

void GameLoop::startScene() {
    for (double t = 0; t < options_.fastForward && !Device::quit().requested(); t += kFixedStep) advance(kFixedStep);
    for (int k = 0; k < options_.view; ++k) ui::press("CameraBtn");
    for (const std::string& name : options_.presses) ui::press(name);
    // The scene's first step (every behaviour's Start) and first drawing (the bake and upload
    // of everything standing still, the shaders' first use) cost several frames' time: they
    // belong to the load, before the first frame the player sees.
    if (options_.fastForward <= 0) advance(kFixedStep);
}

void GameLoop::warmUp() {
    // Scripted runs draw every frame whole, as they read and time them.
    if (!options_.scripted())
        renderer_.learnWhetherSwapKeepsPicture(window_.framebufferWidth(), window_.framebufferHeight(), [this] { window_.swapBuffers(); });
    renderer_.warmUp(engine_, window_.framebufferWidth(), window_.framebufferHeight());
    sceneWarmedUp_ = engine_.scenes().activeSceneName();
    skipTime();
}

void GameLoop::warmUpNewScene() {
    const std::string& active = engine_.scenes().activeSceneName();
    if (active == sceneWarmedUp_) return;
    sceneWarmedUp_ = active;
    renderer_.warmUp(engine_, window_.framebufferWidth(), window_.framebufferHeight());
    skipTime();
}

void GameLoop::skipTime() { lastTime_ = window_.time(); }

void GameLoop::advance(double dt) {
    if (pilot_) pilot_->beforeFrame(dt);
    if (person_) person_->beforeFrame(personClock_ += dt);
    keys_.update(engine_, dt);
    engine_.frame(dt);
}

bool GameLoop::drawFrame() {
    window_.pollEvents();
    ++steps_;
    const double now = window_.time();
    const double dt = options_.scripted() ? kFixedStep : now - lastTime_;
    lastTime_ = now;

    advance(dt);
    followRenderScale();
    warmUpNewScene();
    std::vector<const SceneObject*> pressed = window_.pressedObjects();
    for (const PressedSource& source : pressedSources_) source(pressed);
    const bool always = options_.scripted() || window_.takeRedrawRequest();
    drewLast_ = renderer_.render(engine_, window_.framebufferWidth(), window_.framebufferHeight(), pressed, always);
    if (!drewLast_) return false;

    if (frames_++ == 0) {
        renderer_.finish();
        firstFrameMs_ = millisecondsSince(started_);
    }
    return true;
}

void GameLoop::show() {
    if (drewLast_) window_.swapBuffers();
}

void GameLoop::run() {
    // A hidden window is looked at again this often; its events (shown again, closed) wake it sooner.
    constexpr double kHiddenWait = 0.25;
    // A screen that has been quiet this long (people strolling, a gift fading, nothing else)
    // is stepped this many times more slowly: the figures still move, at a third of the cost.
    constexpr double kQuietAfter = 1.0;
    constexpr double kQuietSlowdown = 3.0;
    double due = window_.time();
    while (!over()) {
        if (window_.hidden()) {
            window_.waitEvents(kHiddenWait);
            skipTime();
            due = window_.time();
            continue;
        }
        step();
        // The next frame is due one display period after this one was; a loop that fell behind
        // by more than a period starts counting again from now rather than running to catch up.
        const bool quiet = renderer_.quietSeconds() > kQuietAfter;
        const double period = window_.displayPeriod() * (quiet ? kQuietSlowdown : 1);
        due += period;
        double now = window_.time();
        if (due < now - period) due = now;
        for (; now < due && !over(); now = window_.time()) {
            window_.waitEvents(due - now);
            // A press on a quiet screen is answered at once, not at its slower pace.
            if (quiet && !window_.pressedObjects().empty()) break;
        }
    }
}

void GameLoop::followRenderScale() {
    // Compared as the renderer reads it, so a saved value that is no share does not start
    // the automatic choice over every frame.
    const float chosen = gl::RenderScale::chosenShare(options_.renderScaleChoice());
    if (chosen == renderScaleChosen_) return;
    renderScaleChosen_ = chosen;
    renderer_.chooseRenderScale(chosen);
}

bool GameLoop::over() const {
    return window_.shouldClose() || Device::quit().requested() || (stop_ && stop_->load());
}

void GameLoop::quit() { engine_.applicationQuit(); }

}  // namespace tsim
