#pragma once
// The game's window on GLFW with an OpenGL ES 3.0 context. It turns the platform's events
// into the engine's: the mouse is pointer 0 of the event system, Esc is the back key, other
// keys go to the key bindings, F11 switches full screen, losing focus pauses the application
// and regaining it resumes; the canvas follows the window's size in pixels.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

struct GLFWwindow;
struct GLFWmonitor;

namespace tsim {
class Engine;
class SceneObject;
}  // namespace tsim

namespace tsim::input {

class KeyBindings;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Train";
    bool vsync = true;              // wait for the display between frames
    bool pauseOnFocusLoss = true;   // off for screenshots and benchmarks
};

class GlfwWindow {
public:
    // Null, with the reason in `problem`, when no window or GL ES 3 context can be made.
    static std::unique_ptr<GlfwWindow> open(const WindowOptions& options, std::string& problem);
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // Starts passing events to the engine (and keys to the bindings, when given).
    void attach(Engine& engine, KeyBindings* keys);

    bool shouldClose() const;
    void requestClose();
    void pollEvents();
    // Handles events as they come for up to this long (none at all: returns at once).
    void waitEvents(double seconds);
    void swapBuffers();
    // Minimised, or not on the screen at all: nothing drawn would be seen.
    bool hidden() const;
    // The system asked for the picture again (the window was uncovered): true once per ask.
    bool takeRedrawRequest();
    // The time between the display's refreshes: what the loop paces itself to where swapping
    // the buffers does not wait for the display. 60 Hz when the display does not say.
    double displayPeriod() const;
    double time() const;  // seconds since start
    int framebufferWidth() const { return fbWidth_; }
    int framebufferHeight() const { return fbHeight_; }
    // The window's (in the browser: the canvas's) size in pixels.
    void setSize(int width, int height);
    void toggleFullscreen();
    bool fullscreen() const;
    std::string contextDescription() const;

    // The controls the mouse holds down now, to be drawn pressed.
    std::vector<const SceneObject*> pressedObjects() const;

private:
    explicit GlfwWindow(GLFWwindow* window, const WindowOptions& options);
    static GlfwWindow& of(GLFWwindow* w);
    void onResize(int width, int height);
    void onCursor(double x, double y);
    void onButton(int button, int action);
    void onKey(int key, int action);
    void onFocus(bool focused);
    float pixelRatio() const;

    GLFWwindow* window_;
    WindowOptions options_;
    Engine* engine_ = nullptr;
    KeyBindings* keys_ = nullptr;
    int fbWidth_ = 0, fbHeight_ = 0;
    bool mouseDown_ = false;
    bool redrawAsked_ = false;
    Ref<SceneObject> mouseOn_;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace tsim::input
