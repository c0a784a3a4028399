#include "platform/backends/glfw/GlfwWindow.h"

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include <cstdio>
#include <utility>

#include "platform/backends/glfw/KeyBindings.h"
#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebPage.h"
#endif
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim::input {

namespace {

// GLFW's error callback carries no user pointer, so the text is kept in a global. A later error
// overwrites an earlier one.
std::string g_lastGlfwError;

void onGlfwError(int code, const char* text) { g_lastGlfwError = std::to_string(code) + ": " + (text ? text : "?"); }

}  // namespace

std::unique_ptr<GlfwWindow> GlfwWindow::open(const WindowOptions& options, std::string& problem) {
    // Set before glfwInit(), which GLFW allows, so that a failing init also leaves its reason in
    // g_lastGlfwError.
    glfwSetErrorCallback(onGlfwError);
    if (!glfwInit()) {
        problem = "no display for a window (" + g_lastGlfwError + ")";
        return nullptr;
    }
    GLFWwindow* window = nullptr;
    // GLX first (Mesa offers ES contexts through it), then EGL. No multisampling in the
    // window: the renderer smooths the scene in its own buffers, where it can be dropped at
    // run time on a slow GPU, and the UI's distance-field text needs none.
    for (int creation : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
        // Hints persist from one glfwCreateWindow() call to the next, so each attempt starts again
        // from the defaults.
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, creation);
        // 3.0 is the least that will do: creation fails below it, but the driver may give a later
        // compatible version.
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        glfwWindowHint(GLFW_SAMPLES, 0);
        window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
        if (window) break;
    }
    if (!window) {
        problem = "no OpenGL ES 3.0 context (" + g_lastGlfwError + ")";
        // Undoes the successful glfwInit(), as no GlfwWindow exists whose destructor would do it.
        glfwTerminate();
        return nullptr;
    }
    // The swap interval applies to the current context, so the context has to be made current
    // first.
    glfwMakeContextCurrent(window);
    glfwSwapInterval(options.vsync ? 1 : 0);
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<GlfwWindow>(new GlfwWindow(window, options));
}

GlfwWindow::GlfwWindow(GLFWwindow* window, const WindowOptions& options) : window_(window), options_(options) {
    glfwSetWindowUserPointer(window_, this);
    glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);
    glfwSetFramebufferSizeCallback(window_, [](GLFWwindow* w, int width, int height) { of(w).onResize(width, height); });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) { of(w).onCursor(x, y); });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) { of(w).onButton(button, action); });
    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) { of(w).onKey(key, action); });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) { of(w).onFocus(focused == GLFW_TRUE); });
    glfwSetWindowRefreshCallback(window_, [](GLFWwindow* w) { of(w).redrawAsked_ = true; });
}

GlfwWindow::~GlfwWindow() {
    glfwDestroyWindow(window_);
    // Ends GLFW for the whole process, not just for this window, so two GlfwWindow objects must
    // not be alive together.
    glfwTerminate();
}

GlfwWindow& GlfwWindow::of(GLFWwindow* w) { return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w)); }

void GlfwWindow::attach(Engine& engine, KeyBindings* keys) {
    engine_ = &engine;
    keys_ = keys;
    // Sizes that came in before there was an engine were only stored; this hands the current one
    // to the canvas. engine_ has to be set by now or onResize() would skip it. Both pointers are
    // borrowed and must stay valid while events can arrive.
    onResize(fbWidth_, fbHeight_);
}

bool GlfwWindow::shouldClose() const { return glfwWindowShouldClose(window_); }
void GlfwWindow::requestClose() { glfwSetWindowShouldClose(window_, GLFW_TRUE); }
void GlfwWindow::pollEvents() { glfwPollEvents(); }
void GlfwWindow::waitEvents(double seconds) {
    if (seconds > 0) glfwWaitEventsTimeout(seconds);
}
void GlfwWindow::swapBuffers() { glfwSwapBuffers(window_); }
bool GlfwWindow::hidden() const {
    return glfwGetWindowAttrib(window_, GLFW_ICONIFIED) == GLFW_TRUE || glfwGetWindowAttrib(window_, GLFW_VISIBLE) != GLFW_TRUE;
}
bool GlfwWindow::takeRedrawRequest() { return std::exchange(redrawAsked_, false); }
double GlfwWindow::displayPeriod() const {
    GLFWmonitor* monitor = glfwGetWindowMonitor(window_);
    if (!monitor) monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    // A rate a display can have; anything else (0 from a virtual screen) is not believed.
    return mode && mode->refreshRate >= 30 && mode->refreshRate <= 360 ? 1.0 / mode->refreshRate : 1.0 / 60;
}
double GlfwWindow::time() const { return glfwGetTime(); }
bool GlfwWindow::fullscreen() const { return glfwGetWindowMonitor(window_) != nullptr; }

// glGetString() needs the context to be current, as open() leaves it; a null answer becomes "?".
std::string GlfwWindow::contextDescription() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

// Framebuffer pixels per unit of cursor position. On a high-density display a 1280-wide window may
// have a 2560-wide framebuffer: the ratio is 2, and a cursor at (100, 50) is pixel (200, 100). The
// width's ratio serves both axes, and a window of zero width gives 1 instead of a division by
// zero.
float GlfwWindow::pixelRatio() const {
#ifdef __EMSCRIPTEN__
    return 1.0f;  // the browser's GLFW reports the pointer in canvas pixels already
#endif
    int w = 0, h = 0;
    glfwGetWindowSize(window_, &w, &h);
    return w > 0 ? static_cast<float>(fbWidth_) / static_cast<float>(w) : 1.0f;
}

void GlfwWindow::onResize(int width, int height) {
    fbWidth_ = width;
    fbHeight_ = height;
    // A minimised window has no size: the canvas keeps its last one.
    if (engine_ && width > 0 && height > 0)
        EventSystem::of(*engine_).setScreenSize(Vec2(static_cast<float>(width), static_cast<float>(height)));
}

void GlfwWindow::onCursor(double x, double y) {
    if (!engine_ || !mouseDown_) return;  // only a held pointer moves anything
    const float r = pixelRatio();
    EventSystem::of(*engine_).pointerMove(0, Vec2(static_cast<float>(x) * r, static_cast<float>(y) * r));
}

void GlfwWindow::onButton(int button, int action) {
    if (!engine_ || button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(window_, &x, &y);
    const float r = pixelRatio();
    const Vec2 at(static_cast<float>(x) * r, static_cast<float>(y) * r);
    EventSystem& events = EventSystem::of(*engine_);
    // Checking mouseDown_ on both sides keeps downs and ups in pairs. A release that arrives after
    // onFocus() has cancelled the touch finds it false and is ignored.
    if (action == GLFW_PRESS && !mouseDown_) {
        mouseDown_ = true;
        events.pointerDown(0, at);
        const UiHit hit = raycastUi(*engine_, at);
        // Remembered for pressedObjects() alone. It stays the object first pressed even if the
        // mouse then drags off it, and is null when nothing under the pointer handles it.
        mouseOn_ = hit.handler ? &hit.handler->gameObject() : nullptr;
    } else if (action == GLFW_RELEASE && mouseDown_) {
        mouseDown_ = false;
        events.pointerUp(0, at);
        mouseOn_ = nullptr;
    }
}

void GlfwWindow::onKey(int key, int action) {
    if (action == GLFW_REPEAT) return;  // holding a key is one press
    const bool down = action == GLFW_PRESS;
    // F11 and Esc return before the bindings are reached, so a KeyBinding that lists either of
    // them gets no events from here. F11 works even before attach().
    if (key == GLFW_KEY_F11) {
        if (down) toggleFullscreen();
        return;
    }
    if (key == GLFW_KEY_ESCAPE) {
        if (!engine_) return;
        if (down)
            EventSystem::of(*engine_).backKeyDown();
        else
            EventSystem::of(*engine_).backKeyUp();
        return;
    }
    if (!keys_) return;
    if (down)
        keys_->keyDown(key);
    else
        keys_->keyUp(key);
}

void GlfwWindow::onFocus(bool focused) {
    // releaseAll() only queues the releases; they take effect at the next KeyBindings::update().
    if (!focused && keys_) keys_->releaseAll();
    if (!focused && mouseDown_ && engine_) {
        // The release will happen elsewhere: take the touch away.
        EventSystem::of(*engine_).pointerCancel(0);
        mouseDown_ = false;
        mouseOn_ = nullptr;
    }
    if (engine_ && options_.pauseOnFocusLoss) engine_->applicationPause(!focused);
}

void GlfwWindow::setSize(int width, int height) {
#ifdef __EMSCRIPTEN__
    // The browser's GLFW would put the canvas back to its previous size on the way, and leave
    // full screen: the canvas is sized directly and the game told.
    WebPage::setCanvasSize(width, height);
    onResize(width, height);
#else
    // fbWidth_, fbHeight_ and the canvas are not touched here: they follow when GLFW reports the
    // new framebuffer size to the callback.
    glfwSetWindowSize(window_, width, height);
#endif
}

void GlfwWindow::toggleFullscreen() {
#ifdef __EMSCRIPTEN__
    // The browser's window library has no monitors: the page asks for full screen itself.
    WebPage::toggleFullscreen();
    return;
#endif
    if (fullscreen()) {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedW_, windowedH_, GLFW_DONT_CARE);
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    // Without a monitor or its video mode the window stays as it is.
    if (!mode) return;
    // Position and size must be read before the switch, as afterwards they would be those of the
    // full-screen window. The branch above restores them.
    glfwGetWindowPos(window_, &windowedX_, &windowedY_);
    glfwGetWindowSize(window_, &windowedW_, &windowedH_);
    // Taking the monitor's current size and refresh rate avoids a change of display mode.
    glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// The mouse's object comes first, then those of the keys. An object held by both appears twice,
// since only the keys' own list is free of duplicates.
std::vector<const SceneObject*> GlfwWindow::pressedObjects() const {
    std::vector<const SceneObject*> out;
    if (mouseOn_) out.push_back(mouseOn_.get());
    if (keys_)
        for (const SceneObject* o : keys_->pressedObjects()) out.push_back(o);
    return out;
}

}  // namespace tsim::input
