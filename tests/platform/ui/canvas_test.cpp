/*
 * Checks how the canvas derives its scale and size from the screen, and how points convert between
 * pixels and canvas units. The event system holds the screen size and the canvas reads it from
 * there, so tests set it on the event system and then query the canvas. In each scale mode the
 * canvas size is the screen size divided by the scale factor. Bad sizes and the absence of an
 * event system are covered too.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "UiTestScene.h"

namespace tsim::test {
namespace {

struct ScaleCase {
    Vec2 screen;
    // 0 follows the width, 1 follows the height, and values between them blend the two ratios.
    float match;
    float expected;
};

class CanvasScaleTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, AFixedMatchMixesWidthAndHeightInLogSpace) {
    const ScaleCase& c = GetParam();
    events->setScreenSize(c.screen);
    // Has to be set here because the default mode ignores a fixed match.
    canvas->screenMatchMode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
    EXPECT_NEAR(canvas->size().x, c.screen.x / c.expected, 1e-2f);
    EXPECT_NEAR(canvas->size().y, c.screen.y / c.expected, 1e-2f);
}

// The scale is the width ratio to the power (1 - match) times the height ratio to the power match.
// For 844×390 at 0.5 the ratios are 0.439583 and 0.361111, and the square root of their product is
// 0.398419.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{1920, 1080}, 0.5f, 1.0f},    // the reference itself
                                           ScaleCase{{3840, 2160}, 0.5f, 2.0f},    // twice as large
                                           ScaleCase{{960, 540}, 0.5f, 0.5f},
                                           ScaleCase{{3840, 1080}, 0.5f, 1.41421f},  // wider: halfway in log space
                                           ScaleCase{{844, 390}, 0.5f, 0.398419f},   // a phone in landscape
                                           ScaleCase{{844, 390}, 0.0f, 0.439583f},   // follow the width
                                           ScaleCase{{844, 390}, 1.0f, 0.361111f}));  // follow the height

// By default the canvas follows the width or the height by the screen's aspect: the whole
// 1920×1080 layout fits on every screen, and the spare room goes to the longer side.
struct ExpandCase {
    const char* screen;
    Vec2 pixels;
    Vec2 canvasSize;
};

class CanvasExpandTest : public UiTest, public ::testing::WithParamInterface<ExpandCase> {};

TEST_P(CanvasExpandTest, FitsTheWholeReferenceLayoutOnAnyAspect) {
    const ExpandCase& c = GetParam();
    events->setScreenSize(c.pixels);
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 0.5f);
}

// The smaller of the two ratios wins. For 2532×1170 they are 1.31875 and 1.08333, so the height
// fits exactly and the width becomes 2532 / 1.08333 = 2337.2.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasExpandTest,
                         ::testing::Values(ExpandCase{"4:3 tablet", {2048, 1536}, {1920, 1440}},
                                           ExpandCase{"16:9", {1280, 720}, {1920, 1080}},
                                           ExpandCase{"19.5:9 phone", {2532, 1170}, {2337.2f, 1080}},
                                           ExpandCase{"21:9", {2560, 1080}, {2560, 1080}},
                                           ExpandCase{"phone held upright", {390, 844}, {1920, 4155.1f}}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "4:3
                             // tablet" becomes "4_3_tablet".
                             std::string name;
                             for (const char* p = info.param.screen; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(UiTest, ConstantPixelSizeIgnoresTheScreen) {
    events->setScreenSize({844, 390});
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->size(), Vec2(422, 195));
}

TEST_F(UiTest, ScreenPixelsStartAtTheTopLeftAndCanvasUnitsAtTheLowerLeft) {
    events->setScreenSize({3840, 2160});
    EXPECT_EQ(canvas->screenToCanvas({0, 0}), Vec2(0, 1080));
    EXPECT_EQ(canvas->screenToCanvas({3840, 2160}), Vec2(1920, 0));
    // The scale is 2 and y is flipped: 100 becomes 200, and 1000 units up becomes (1080 - 1000) *
    // 2 = 160 pixels down.
    EXPECT_EQ(canvas->canvasToScreen({100, 1000}), Vec2(200, 160));
    EXPECT_EQ(canvas->screenToCanvas(canvas->canvasToScreen({123, 456})), Vec2(123, 456));
}

TEST_F(UiTest, ABadScreenSizeOrReferenceIsReportedAndDoesNoHarm) {
    events->setScreenSize({1280, 720});
    events->setScreenSize({0, 720});
    events->setScreenSize({1280, -1});
    // Both bad sizes were refused with one error apiece, and the last good size stayed.
    EXPECT_EQ(events->screenSize(), Vec2(1280, 720));
    EXPECT_EQ(world.errors.size(), 2u);

    canvas->referenceResolution = {0, 1080};
    // A zero reference width can't be divided by, so the scale falls back to 1 and an error is
    // reported.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(world.errors.size(), 3u);
}

// Uses a bare world because the UiTest fixture would bring in an event system.
TEST(CanvasWithoutEvents, SeesAScreenOfItsReferenceSize) {
    TestWorld world;
    auto* canvas = world.add<Canvas>("Canvas");
    canvas->referenceResolution = {800, 600};
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_EQ(canvas->size(), Vec2(800, 600));
    EXPECT_EQ(EventSystem::find(world.engine), nullptr);
}

}  // namespace
}  // namespace tsim::test
