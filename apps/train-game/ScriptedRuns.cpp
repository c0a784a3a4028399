#include "ScriptedRuns.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "GameLoop.h"
#include "PngFile.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"

namespace tsim {

namespace {

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

}  // namespace

int takeScreenshot(GameLoop& loop, const std::string& path, int frames) {
    for (int frame = 0; !loop.over(); ++frame) {
        loop.drawFrame();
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

int runBench(GameLoop& loop, int frames) {
    std::vector<double> frameTimes;
    while (!loop.over() && static_cast<int>(frameTimes.size()) < frames) {
        const GameLoop::WallClock::time_point frameStart = GameLoop::WallClock::now();
        loop.step();
        loop.renderer().finish();
        frameTimes.push_back(std::chrono::duration<double, std::milli>(GameLoop::WallClock::now() - frameStart).count());
    }
    const gl::FrameStats& s = loop.renderer().lastFrame();
    std::printf("frames %zu  frame time p50 %.2f ms  p95 %.2f ms  first frame %.0f ms after start\n", frameTimes.size(),
                percentile(frameTimes, 0.5), percentile(frameTimes, 0.95), loop.firstFrameMs());
    std::printf("draw calls %d  scene vertices %zu (static drawn %zu)  ui vertices %zu  static rebuilds %zu  (%s)\n",
                s.drawCalls, s.sceneVertices, s.staticVerticesDrawn, s.uiVertices, loop.renderer().batcher().staticRebuilds(),
                loop.window().contextDescription().c_str());
    return 0;
}

}  // namespace tsim
