// The renderer keeps what stands still and draws again only where something moved: a frame
// drawn that way must show exactly what drawing everything shows. Needs a display (the suite
// runs it under xvfb-run); without one it is skipped.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "UiTestScene.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/glfw/GlfwWindow.h"
#include "platform/core/Transform.h"
#include "platform/media/Camera.h"
#include "platform/media/Material.h"
#include "platform/media/Materials.h"
#include "platform/media/MeshRenderer.h"
#include "platform/ui/RectTransform.h"

namespace tsim::test {
namespace {

constexpr int kWidth = 480, kHeight = 270;  // a quarter of the reference canvas

// A home screen with people strolling over it, under a modal's dim, with a popup on top.
class KeptPictureTest : public UiTest {
protected:
    void SetUp() override {
        input::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.pauseOnFocusLoss = false;
        std::string problem;
        window = input::GlfwWindow::open(options, problem);
        if (!window) GTEST_SKIP() << "no window: " << problem;
        ASSERT_EQ(window->framebufferWidth(), kWidth);
        renderer = std::make_unique<gl::GlRenderer>(TSIM_FONT_FILE);
        renderer->checkShaders();
        events->setScreenSize({kWidth, kHeight});

        // A 3D station behind the menu, seen where the backdrop is taken away.
        Materials::add(Material("kept_red", {0.8f, 0.2f, 0.2f, 1}));
        auto* camera = world.add<Camera>("camera");
        camera->gameObject().transform().setPosition({0, 2, -10});
        auto* station = world.add<MeshRenderer>("station");
        station->setMaterials({"kept_red"});
        backdrop = image("Backdrop", {{0, 0}, {1920, 1080}});
        backdrop->color = {0.3f, 0.5f, 0.8f, 1};
        image("Ground", {{0, 0}, {1920, 400}})->color = {0.2f, 0.4f, 0.25f, 1};
        walker = image("Walker", {{200, 300}, {260, 460}});
        walker->color = {0.9f, 0.4f, 0.3f, 1};
        stroller = image("Stroller", {{1500, 300}, {1560, 460}});
        stroller->color = {0.3f, 0.4f, 0.9f, 1};
        dim = image("Dim", {{0, 120}, {1920, 1080}});
        dim->color = {0, 0, 0, 0.69f};
        popup = image("Popup", {{600, 300}, {1300, 800}});
        popup->color = {0.1f, 0.1f, 0.2f, 1};
        lamp = image("Lamp", {{700, 600}, {800, 700}});
        lamp->color = {0.2f, 0.8f, 0.2f, 0.8f};
        world.step();
    }

    static void shift(Image* image, float dx) {
        auto* rect = image->gameObject().GetComponent<RectTransform>();
        rect->setOffsetMin(rect->offsetMin() + Vec2(dx, 0));
        rect->setOffsetMax(rect->offsetMax() + Vec2(dx, 0));
    }

    // Draws the scene as it stands; `always`: the window is drawn whole, as scripted runs and
    // the browser have it.
    std::vector<uint8_t> frame(bool always) {
        renderer->render(world.engine, kWidth, kHeight, {}, always);
        std::vector<uint8_t> pixels = renderer->readPixels(kWidth, kHeight);
        window->swapBuffers();
        return pixels;
    }
    // The same scene drawn by a renderer that keeps nothing from before.
    std::vector<uint8_t> drawnWhole() {
        renderer->warmUp(world.engine, kWidth, kHeight);
        return frame(true);
    }

    std::unique_ptr<input::GlfwWindow> window;
    std::unique_ptr<gl::GlRenderer> renderer;
    Image *backdrop = nullptr, *walker = nullptr, *stroller = nullptr, *dim = nullptr, *popup = nullptr, *lamp = nullptr;
};

// The pixels of `a` and `b` that differ by more than a rounding step.
int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return -1;
    int count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(static_cast<int>(a[i + k]) - static_cast<int>(b[i + k])) > 2) {
                ++count;
                break;
            }
    return count;
}

TEST_F(KeptPictureTest, WhatMovesIsDrawnAgainWhereItMovesAndTheStillPartsStayAsAWholeFrameShowsThem) {
    renderer->learnWhetherSwapKeepsPicture(kWidth, kHeight, [this] { window->swapBuffers(); });
    const struct {
        const char* what;
        std::function<void()> setUp, change;
    } cases[] = {
        {"people strolling under the dim", [] {}, [&] { shift(walker, 120), shift(stroller, -90); }},
        {"a lamp on the popup switched", [] {}, [&] { lamp->color = {0.9f, 0.2f, 0.1f, 1}; }},
        {"a figure walking over a menu with no dim", [&] { dim->gameObject().SetActive(false); }, [&] { shift(walker, 150); }},
        {"people strolling over a still 3D scene, smoothed", [&] { backdrop->gameObject().SetActive(false); },
         [&] { shift(walker, 120), shift(stroller, -90); }},
        {"people strolling over it, drawn at a smaller share", [&] {
             backdrop->gameObject().SetActive(false);
             renderer->chooseRenderScale(0.7f);
         }, [&] { shift(walker, 120), shift(stroller, -90); }},
    };
    const Vec2 walkerAt = walker->gameObject().GetComponent<RectTransform>()->offsetMin();
    const Vec2 strollerAt = stroller->gameObject().GetComponent<RectTransform>()->offsetMin();
    const Color lampColor = lamp->color;
    for (bool always : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (always ? ", every frame drawn whole" : ", the window keeping its picture"));
            shift(walker, walkerAt.x - walker->gameObject().GetComponent<RectTransform>()->offsetMin().x);
            shift(stroller, strollerAt.x - stroller->gameObject().GetComponent<RectTransform>()->offsetMin().x);
            lamp->color = lampColor;
            dim->gameObject().SetActive(true);
            backdrop->gameObject().SetActive(true);
            renderer->chooseRenderScale(1);
            c.setUp();
            world.step();
            drawnWhole();
            frame(always);  // the still screen, drawn and kept
            c.change();
            world.step();
            const std::vector<uint8_t> kept = frame(always);
            const float redrawn = renderer->lastFrame().redrawnShare;
            EXPECT_GT(redrawn, 0.0f) << "the change was drawn";
            if (always || renderer->swapKeepsPicture()) {
                EXPECT_LT(redrawn, 0.3f) << "only where it changed";
            }
            EXPECT_EQ(differing(kept, drawnWhole()), 0) << "pixels differ from a whole redraw";
        }
    }
}

TEST_F(KeptPictureTest, AScreenWhereOnlySmallFiguresMoveIsQuietUntilMoreOfItChanges) {
    renderer->learnWhetherSwapKeepsPicture(kWidth, kHeight, [this] { window->swapBuffers(); });
    if (!renderer->swapKeepsPicture()) GTEST_SKIP() << "this window does not keep its picture: every frame is drawn whole";
    drawnWhole();
    frame(false);
    static constexpr double kPause = 0.05;
    auto wait = [] { std::this_thread::sleep_for(std::chrono::duration<double>(kPause)); };
    wait();
    shift(walker, 40);
    world.step();
    frame(false);
    EXPECT_GE(renderer->quietSeconds(), kPause) << "a figure walking keeps the screen quiet";
    wait();
    popup->gameObject().SetActive(false);
    world.step();
    frame(false);
    EXPECT_LT(renderer->quietSeconds(), kPause) << "the popup closing is no quiet change";
}

}  // namespace
}  // namespace tsim::test
