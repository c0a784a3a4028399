// A canvas keeps to the safe area: the screen less the strip one canvas reserves at its bottom
// (the ad banner's). And a dialog's see-through dim over a whole canvas counts as a modal.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Modal.h"

namespace tsim::test {
namespace {

class SafeAreaTest : public UiTest {};

TEST_F(SafeAreaTest, ACanvasLaysOutAboveTheReservedStripAndTheStripOwnerSpansTheScreen) {
    events->setScreenSize({2340, 1080});
    events->setReservedBottom(120);
    EXPECT_FLOAT_EQ(canvas->areaSize().y, 960.0f);
    // The reference layout fits the area whole: 960 of 1080 units tall.
    EXPECT_NEAR(canvas->scaleFactor(), 960.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(canvas->canvasToScreen({0, 0}).y, 960.0f, 1e-3f) << "the canvas's lower edge sits on the strip";
    EXPECT_NEAR(canvas->screenToCanvas({0, 960}).y, 0.0f, 1e-3f);

    canvas->fitsSafeArea = false;
    EXPECT_FLOAT_EQ(canvas->areaSize().y, 1080.0f);
    EXPECT_NEAR(canvas->canvasToScreen({0, 0}).y, 1080.0f, 1e-3f);
}

TEST_F(SafeAreaTest, AStripCannotTakeMoreThanHalfTheScreenNorBeNegative) {
    events->setScreenSize({1000, 500});
    events->setReservedBottom(400);
    EXPECT_FLOAT_EQ(events->reservedBottom(), 250.0f);
    events->setReservedBottom(-5);
    EXPECT_FLOAT_EQ(events->reservedBottom(), 0.0f);
}

TEST_F(SafeAreaTest, ATouchInTheStripReachesNothingThatOverflowsTheCanvas) {
    events->setScreenSize({1920, 1080});
    events->setReservedBottom(108);
    // A list row hanging below the canvas's lower edge, into the strip.
    button("Row", {{100, -200}, {600, 100}});
    const float s = canvas->scaleFactor();
    events->pointerDown(0, {300, 1080 - 40});  // in the strip
    events->pointerUp(0, {300, 1080 - 40});
    world.step();
    EXPECT_TRUE(probe->calls.empty()) << "a tap on the strip pressed a row hidden under it";
    events->pointerDown(0, {300, 1080 - 108 - 50 * s});  // on the row's visible part
    events->pointerUp(0, {300, 1080 - 108 - 50 * s});
    world.step();
    EXPECT_EQ(probe->calls, std::vector<std::string>{"string Row"});
}

struct ModalCase {
    const char* what;
    UiRect rect;
    float alpha;
    bool takesTouches;
    bool active;
    bool modal;
};

class ModalShownTest : public UiTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalShownTest, OnlyASeeThroughBlockerOverTheWholeCanvasIsAModal) {
    const ModalCase& c = GetParam();
    Image* dim = image("Dim", c.rect);
    dim->color = {0, 0, 0, c.alpha};
    dim->raycastTarget = c.takesTouches;
    dim->gameObject().SetActive(c.active);
    EXPECT_EQ(ui::modalShown(world.engine), c.modal) << c.what;
    EXPECT_FALSE(ui::modalShown(world.engine, canvas)) << "the canvas left out is not looked at";
}

const UiRect kWhole{{0, 0}, {1920, 1080}};

INSTANTIATE_TEST_SUITE_P(Dims, ModalShownTest,
                         ::testing::Values(ModalCase{"a dialog's dim", kWhole, 0.7f, true, true, true},
                                           ModalCase{"an opaque screen background", kWhole, 1.0f, true, true, false},
                                           ModalCase{"a dim that lets touches through", kWhole, 0.7f, false, true, false},
                                           ModalCase{"a closed dialog", kWhole, 0.7f, true, false, false},
                                           ModalCase{"a card over part of the canvas", {{200, 100}, {1700, 1000}}, 0.7f, true, true, false}));

struct CoverCase {
    const char* what;
    int otherOrder;  // the sorting order of a second canvas; the first has 0
    UiRect rect;
    float alpha;
    bool covered;
};

class CoveredFromAboveTest : public UiTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredFromAboveTest, OnlyAWholeCanvasCoverDrawnAboveHidesACanvas) {
    const CoverCase& c = GetParam();
    SceneObject* other = world.create("Other");
    other->AddComponent<Canvas>()->sortingOrder = c.otherOrder;
    Image* cover = image("Cover", c.rect, other);
    cover->color = {0, 0, 0, c.alpha};
    EXPECT_EQ(ui::coveredFromAbove(world.engine, *canvas), c.covered) << c.what;
    EXPECT_FALSE(ui::coveredFromAbove(world.engine, *other->GetComponent<Canvas>())) << "nothing lies above the top canvas";
}

INSTANTIATE_TEST_SUITE_P(Covers, CoveredFromAboveTest,
                         ::testing::Values(CoverCase{"a dialog's dim above", 10, kWhole, 0.7f, true},
                                           CoverCase{"an opaque screen above", 10, kWhole, 1.0f, true},
                                           CoverCase{"a cover drawn below", -10, kWhole, 1.0f, false},
                                           CoverCase{"a card above over part of it", 10, {{200, 100}, {1700, 1000}}, 1.0f, false},
                                           CoverCase{"an invisible image above", 10, kWhole, 0.0f, false}));

}  // namespace
}  // namespace tsim::test
