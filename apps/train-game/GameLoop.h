#pragma once
// One frame of the game in a window, the same on the desktop and in the browser: the window's
// events, the bot's hands, the keys, the engine's frame and the picture. The desktop calls it
// from its own loop; the browser from the page's animation frames.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameOptions.h"
#include "autopilot/Autopilot.h"
#include "autopilot/Controls.h"
#include "autopilot/HumanDriver.h"
#include "platform/backends/glfw/KeyBindings.h"

namespace tsim {

class Engine;
class SceneObject;
namespace gl { class GlRenderer; }
namespace input { class GlfwWindow; }

class GameLoop {
public:
    using WallClock = std::chrono::steady_clock;
    // Adds the controls held down by some other input (fingers), to be drawn pressed.
    using PressedSource = std::function<void(std::vector<const SceneObject*>&)>;

    // `started` is when the program began, for the first frame's time; `stop`, when given, ends
    // the loop as closing the window does (a signal sets it). `fingers`, when given, are the
    // bot's hands for --hands fingers (the browser's touch events); otherwise they tap through
    // the event system's queue.
    GameLoop(Engine& engine, input::GlfwWindow& window, gl::GlRenderer& renderer, const GameOptions& options,
             WallClock::time_point started, const std::atomic<bool>* stop = nullptr,
             std::unique_ptr<Controls> fingers = nullptr);
    ~GameLoop();

    // Before the first frame: the fast-forward (the drive runs at the fixed step without
    // drawing, to get somewhere along the line) and the view button presses the options ask for.
    void prepare();
    // Its two halves, for a start spread over several frames (the browser's): the fast-forward,
    // the presses and the scene's first step; then the renderer's warm-up on the active scene.
    void startScene();
    void warmUp();

    // One frame of the game. Its picture is drawn (not shown yet, so that a screenshot can read
    // it) only when it differs from the one on screen, or always in scripted runs (screenshots,
    // benchmarks), which time and read every frame; true when it was drawn.
    bool drawFrame();
    // Shows the frame drawn last, if the last drawFrame() drew one.
    void show();
    // After a pause in which no frames ran (a hidden page): the time in between is not played.
    void skipTime();
    // One whole frame as the player's game runs it: a still screen is not drawn again.
    void step() {
        drawFrame();
        show();
    }
    // The player's loop on the desktop until the game is over: frames paced to the display
    // (where swapping does not wait for it, as under a virtual display), and none at all while
    // the window is minimised or hidden.
    void run();
    // The window was closed, or the game or a signal asked to stop.
    bool over() const;
    // The platform's quit: behaviours hear of it and the store commits.
    void quit();

    void addPressedSource(PressedSource source) { pressedSources_.push_back(std::move(source)); }

    // Frames whose picture was drawn, and frames stepped in all.
    int framesDrawn() const { return frames_; }
    int framesStepped() const { return steps_; }
    // Milliseconds from the program's start to the first frame finished on the GPU.
    double firstFrameMs() const { return firstFrameMs_; }
    input::GlfwWindow& window() { return window_; }
    gl::GlRenderer& renderer() { return renderer_; }

    static constexpr double kFixedStep = 1.0 / 60.0;

private:
    // The game's step without the picture: the bot acts, the keys reach the controls, the frame runs.
    void advance(double dt);
    // The render scale the settings screen saved, from the frame after it changed.
    void followRenderScale();
    // A scene that became active in this frame's step (a level behind the loading screen) is
    // drawn unseen first, as prepare() does for the first one, and the load's time not played.
    void warmUpNewScene();

    Engine& engine_;
    input::GlfwWindow& window_;
    gl::GlRenderer& renderer_;
    const GameOptions& options_;
    WallClock::time_point started_;
    const std::atomic<bool>* stop_;
    input::KeyBindings keys_;
    std::unique_ptr<Controls> hands_;
    std::optional<Autopilot> pilot_;
    std::optional<HumanDriver> person_;  // --autopilot human: reads the window's screen
    double personClock_ = 0;
    std::vector<PressedSource> pressedSources_;
    double lastTime_ = 0;
    int frames_ = 0;
    int steps_ = 0;
    bool drewLast_ = false;
    double firstFrameMs_ = 0;
    float renderScaleChosen_ = 0;  // as the renderer was last given it
    std::string sceneWarmedUp_;    // the active scene the renderer last warmed up on
};

}  // namespace tsim
