#include "GameStart.h"

#include <cstdio>
#include <filesystem>

#include "app/DirectLevel.h"
#include "app/GameStartup.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/content/Content.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/media/AudioSystem.h"
#include "platform/store/PrefStore.h"

namespace tsim {

namespace {

// The font ships in the build's content; the system's copy is the fallback.
std::string fontPath(const std::string& contentDir) {
    for (const std::string& p : {contentDir + "/fonts/DejaVuSans.ttf", std::string(TSIM_FONT_FILE),
                                 std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")})
        if (std::filesystem::exists(p)) return p;
    return TSIM_FONT_FILE;
}

// The level asked for, or the home scene, where the game begins.
std::string firstScene(Engine& engine, int level) {
    if (level >= 0) {
        const std::string name = "level" + std::to_string(level);
        if (engine.scenes().hasScene(name)) return name;
        std::fprintf(stderr, "train-game: there is no scene \"%s\"; starting at home\n", name.c_str());
    }
    return "HomeScene";
}

}  // namespace

std::unique_ptr<input::GlfwWindow> openGameWindow(const GameOptions& o) {
    input::WindowOptions windowOptions;
    windowOptions.width = o.width;
    windowOptions.height = o.height;
    windowOptions.vsync = !o.scripted();
    windowOptions.pauseOnFocusLoss = !o.scripted();
    windowOptions.title = Device::appInfo().productName;
    std::string problem;
    auto window = input::GlfwWindow::open(windowOptions, problem);
    if (!window) std::fprintf(stderr, "train-game: cannot open the window: %s\n", problem.c_str());
    return window;
}

std::unique_ptr<gl::GlRenderer> beginRenderer(const GameOptions& o) {
    std::unique_ptr<gl::GlRenderer> renderer;
    try {
        renderer = std::make_unique<gl::GlRenderer>(fontPath(o.startup.contentDir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "train-game: the renderer cannot start: %s\n", e.what());
        return nullptr;
    }
    if (!renderer->fontProblem().empty()) std::fprintf(stderr, "train-game: no text: %s\n", renderer->fontProblem().c_str());
    renderer->chooseRenderScale(o.renderScaleChoice());
    return renderer;
}

bool finishRenderer(gl::GlRenderer& renderer) {
    try {
        renderer.checkShaders();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "train-game: the renderer cannot start: %s\n", e.what());
        return false;
    }
}

std::unique_ptr<gl::GlRenderer> startRenderer(const GameOptions& o) {
    std::unique_ptr<gl::GlRenderer> renderer = beginRenderer(o);
    return renderer && finishRenderer(*renderer) ? std::move(renderer) : nullptr;
}

void startFirstScene(Engine& engine, const GameStartup& startup, const GameOptions& o) {
    const std::string scene = prepareFirstScene(engine, startup, o);
    if (!scene.empty()) engine.scenes().loadNow(scene);
}

std::string prepareFirstScene(Engine& engine, const GameStartup& startup, const GameOptions& o) {
    // Saved data that could not be read was moved aside: the player must hear of it.
    if (!startup.notice().empty()) Device::toast().show(startup.notice(), Toast::kLongSeconds);

    if (o.level >= 0) {
        const std::string notice = prepareDirectLevel(o.level, o.freshPlayer);
        if (!notice.empty()) {
            std::fprintf(stderr, "train-game: %s\n", notice.c_str());
            Device::toast().show(notice, Toast::kLongSeconds);
        }
    }
    if (o.prefabs.empty()) return firstScene(engine, o.level);
    // A screen on its own, to look at it.
    engine.scenes().registerScene("PrefabView", [](Engine&) {});
    engine.scenes().loadNow("PrefabView");
    for (const std::string& prefab : o.prefabs)
        if (!loadPrefab(prefab)) std::fprintf(stderr, "train-game: there is no prefab \"%s\"\n", prefab.c_str());
    return {};
}

}  // namespace tsim
