#include "ScriptedRuns.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "GameLoop.h"
#include "PngFile.h"
#include "platform/backends/gl/FloorFrame.h"
#include "platform/backends/gl/FrameBench.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/core/SceneObject.h"
#include "state/GameManager.h"

#include <nlohmann/json.hpp>

namespace tsim {

int takeScreenshot(GameLoop& loop, const std::string& path, int frames) {
    for (int frame = 0; !loop.over(); ++frame) {
        loop.drawFrame();
        // With frames at 30, 29 frames are shown and the 30th is saved without being shown; 1 or
        // less saves the first.
        if (frame + 1 >= frames) {
            // Read before the buffers swap: the back buffer holds the frame just drawn.
            const int w = loop.window().framebufferWidth(), h = loop.window().framebufferHeight();
            if (writePng(path, w, h, loop.renderer().readPixels(w, h))) return 0;
            std::fprintf(stderr, "train-game: cannot write %s\n", path.c_str());
            return 1;
        }
        loop.show();
    }
    return 0;
}

int playUntilResult(GameLoop& loop, const std::string& expected) {
    constexpr double kMostSeconds = 30 * 60;
    std::string outcome = "unfinished";
    int frames = 0;
    for (; !loop.over() && frames * GameLoop::kFixedStep < kMostSeconds; ++frames) {
        loop.step();
        if (SceneObject::Find("CompletionPopup")) outcome = "completed";
        else if (SceneObject::Find("FailurePopup")) outcome = "failed";
        if (outcome != "unfinished") break;
    }
    nlohmann::json line;
    line["outcome"] = outcome;
    line["failReason"] = GameManager::failReason;
    line["accuracy"] = GameManager::accuracy;
    line["framesDrawn"] = loop.framesDrawn();
    line["simSeconds"] = frames * GameLoop::kFixedStep;
    std::printf("%s\n", line.dump().c_str());
    return outcome == expected ? 0 : 1;
}

int runBench(GameLoop& loop, int frames) {
    // Each frame taken apart: the game step, the renderer's CPU work, the wait for the GPU, the swap.
    gl::FrameBench bench;
    while (!loop.over() && static_cast<int>(bench.frames()) < frames) {
        bench.begin();
        loop.drawFrame();
        bench.mark(gl::FrameBench::Phase::Step);
        bench.shift(gl::FrameBench::Phase::Step, gl::FrameBench::Phase::Render, loop.renderer().lastRenderMs());
        loop.renderer().finish();
        bench.mark(gl::FrameBench::Phase::GpuWait);
        loop.show();
        loop.renderer().finish();
        bench.mark(gl::FrameBench::Phase::Swap);
        bench.end();
    }
    const gl::FrameStats& s = loop.renderer().lastFrame();
    // As the last frame drew its scene: the automatic choice's rung, unless there was no scene to draw.
    std::printf("%sfirst frame %.0f ms after start  render scale %.2f  smoothing %dx\n", bench.report().c_str(), loop.firstFrameMs(),
                s.scale, s.samples);
    std::printf("draw calls %d  scene vertices %zu (static drawn %zu)  ui vertices %zu  static rebuilds %zu  (%s)\n",
                s.drawCalls, s.sceneVertices, s.staticVerticesDrawn, s.uiVertices, loop.renderer().batcher().staticRebuilds(),
                loop.window().contextDescription().c_str());
    std::printf("ui fill (windows): opaque %.2f  blended flat %.2f  rounded %.2f  atlas %.2f\n", s.uiOpaqueFill, s.uiBlendedFill[0],
                s.uiBlendedFill[1], s.uiBlendedFill[2]);
    return 0;
}

int runFloorBench(input::GlfwWindow& window, const std::string& floor, int frames) {
    gl::FloorFrame picture(floor == "quad");
    gl::FrameBench bench;
    while (!window.shouldClose() && static_cast<int>(bench.frames()) < frames) {
        bench.begin();
        window.pollEvents();
        bench.mark(gl::FrameBench::Phase::Step);
        picture.draw(window.framebufferWidth(), window.framebufferHeight());
        bench.mark(gl::FrameBench::Phase::Render);
        glFinish();
        bench.mark(gl::FrameBench::Phase::GpuWait);
        window.swapBuffers();
        glFinish();
        bench.mark(gl::FrameBench::Phase::Swap);
        bench.end();
    }
    std::printf("%sfloor %s (%s)\n", bench.report().c_str(), floor.c_str(), window.contextDescription().c_str());
    return 0;
}

}  // namespace tsim
