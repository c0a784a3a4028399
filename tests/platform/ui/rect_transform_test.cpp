/*
 * Checks how anchors, offsets, pivot, local position and scale combine into a rectangle on the
 * canvas. A rectangle is first laid out in its parent's units, then moved and scaled about its
 * pivot, and the result carries on through its ancestors up to the canvas. The stored offsets are
 * also seen as a position and a size, so changing one of these views changes the others. Tests set
 * the values through RectTransform and compare the canvas rectangle it works out.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "UiTestScene.h"

namespace tsim::test {
namespace {

// Compares with a small tolerance, because scaling and nesting can leave rounding errors in the
// floats.
void expectRect(const UiRect& actual, const UiRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

struct AnchorCase {
    const char* what;
    // Each corner is its anchor times the parent's size plus its offset. For "stretch with
    // margins" the upper corner is (1920 - 30, 1080 - 40) = (1890, 1040).
    Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    UiRect expected;  // on the 1920×1080 canvas
};

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectLayoutTest, AnchorsAndOffsetsPlaceTheRectOnTheCanvas) {
    const AnchorCase& c = GetParam();
    auto* rt = world.create("e", canvasObject)->AddComponent<RectTransform>();
    rt->setAnchorMin(c.anchorMin);
    rt->setAnchorMax(c.anchorMax);
    // Set before the offsets on purpose: changing the pivot keeps position and size and therefore
    // rewrites the offsets. In the other order the case's offsets would be shifted.
    rt->setPivot(c.pivot);
    rt->setOffsetMin(c.offsetMin);
    rt->setOffsetMax(c.offsetMax);
    expectRect(rt->canvasRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    ::testing::Values(
        AnchorCase{"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {{0, 0}, {1920, 1080}}},
        AnchorCase{"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, {{10, 20}, {1890, 1040}}},
        AnchorCase{"point at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50}, {{910, 490}, {1010, 590}}},
        AnchorCase{"point at the lower-left", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {300, 150}, {{100, 50}, {300, 150}}},
        AnchorCase{"point at the upper-right", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-200, -100}, {0, 0}, {{1720, 980}, {1920, 1080}}},
        AnchorCase{"bottom strip", {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 80}, {{0, 0}, {1920, 80}}},
        AnchorCase{"pivot alone moves nothing", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {-50, -50}, {50, 50}, {{910, 490}, {1010, 590}}}),
    [](const auto& info) {
        // Spaces and hyphens aren't allowed in test names, so they become underscores.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(UiTest, NestedRectsFollowTheirParents) {
    SceneObject* panel = element("panel", {{100, 100}, {600, 400}});
    SceneObject* inner = world.create("inner", panel);
    auto* innerRt = inner->AddComponent<RectTransform>();
    innerRt->setAnchorMin({0, 0});
    innerRt->setAnchorMax({1, 1});
    innerRt->setOffsetMin({10, 10});
    innerRt->setOffsetMax({-10, -10});
    SceneObject* corner = world.create("corner", inner);
    auto* cornerRt = corner->AddComponent<RectTransform>();
    cornerRt->setAnchorMin({1, 1});
    cornerRt->setAnchorMax({1, 1});
    cornerRt->setOffsetMin({-50, -20});
    cornerRt->setOffsetMax({0, 0});

    // The panel is 500×300, so a margin of 10 leaves 10 to 490 by 10 to 290 inside it. Adding the
    // panel's corner at (100, 100) gives the canvas rectangle.
    expectRect(innerRt->canvasRect(), {{110, 110}, {590, 390}});
    // Both anchors sit at the inner rectangle's upper-right corner, (590, 390), and the offsets
    // reach 50 left and 20 down from there.
    expectRect(cornerRt->canvasRect(), {{540, 370}, {590, 390}});
    expectRect(innerRt->rectInParent(), {{10, 10}, {490, 290}});
    EXPECT_EQ(innerRt->size(), Vec2(480, 280));

    // A plain grouping object without a RectTransform fills its parent.
    SceneObject* group = world.create("group", panel);
    SceneObject* inGroup = element("inGroup", {{0, 0}, {50, 50}}, group);
    // The group takes on the panel's rectangle, so the element starts at the panel's corner and
    // not at the canvas's.
    expectRect(inGroup->GetComponent<RectTransform>()->canvasRect(), {{100, 100}, {150, 150}});
}

TEST_F(UiTest, LocalPositionMovesAndLocalScaleScalesAboutThePivot) {
    SceneObject* panel = element("panel", {{100, 100}, {600, 400}});
    auto* panelRt = panel->GetComponent<RectTransform>();
    panel->transform().setLocalPosition({5, -5, 0});
    expectRect(panelRt->canvasRect(), {{105, 95}, {605, 395}});
    // Back to zero so that the scaling below starts from the original rectangle.
    panel->transform().setLocalPosition({0, 0, 0});

    // Pivot at the centre: scaling keeps the centre where it is.
    panel->transform().setLocalScale({0.5f, 0.5f, 1});
    // The centre is (350, 250). Half of 500×300 is 250×150, which reaches 125 and 75 to either
    // side of it.
    expectRect(panelRt->canvasRect(), {{225, 175}, {475, 325}});

    // The scale carries on to the children; their layout stays in the parent's own units.
    panelRt->setPivot({0, 0});
    // Moving the pivot changed the offsets, so both are written again to put the rectangle back at
    // (100, 100) to (600, 400).
    panelRt->setOffsetMin({100, 100});
    panelRt->setOffsetMax({600, 400});
    panel->transform().setLocalScale({2, 2, 1});
    SceneObject* child = world.create("child", panel);
    auto* childRt = child->AddComponent<RectTransform>();
    childRt->setAnchorMin({0, 0});
    childRt->setAnchorMax({1, 1});
    childRt->setOffsetMin({10, 10});
    childRt->setOffsetMax({-10, -10});
    expectRect(panelRt->canvasRect(), {{100, 100}, {1100, 700}});
    // The child's margin of 10 is doubled along with the panel, giving 120 on the lower side and
    // 1100 - 20 = 1080 on the right.
    expectRect(childRt->canvasRect(), {{120, 120}, {1080, 680}});
    // The size is in the child's own units, 500 - 20 by 300 - 20, and doesn't include the scale.
    EXPECT_EQ(childRt->size(), Vec2(480, 280));
}

TEST_F(UiTest, AnchoredPositionAndSizeDeltaAreViewsOfTheOffsets) {
    auto* rt = world.create("e", canvasObject)->AddComponent<RectTransform>();
    rt->setOffsetMin({-50, -20});
    rt->setOffsetMax({150, 80});
    EXPECT_EQ(rt->sizeDelta(), Vec2(200, 100));
    // The position is that of the pivot relative to the anchor: -50 plus half of 200 is 50, and
    // -20 plus half of 100 is 30.
    EXPECT_EQ(rt->anchoredPosition(), Vec2(50, 30));

    rt->setAnchoredPosition({0, 0});  // moves, keeps the size
    EXPECT_EQ(rt->offsetMin(), Vec2(-100, -50));
    EXPECT_EQ(rt->offsetMax(), Vec2(100, 50));

    rt->setSizeDelta({40, 10});  // grows around the pivot
    // The centred pivot stays at the anchor, so half of 40×10 goes to either side.
    EXPECT_EQ(rt->offsetMin(), Vec2(-20, -5));
    EXPECT_EQ(rt->offsetMax(), Vec2(20, 5));

    rt->setPivot({0, 0});  // keeps anchoredPosition and size: the rect now starts at the anchor
    EXPECT_EQ(rt->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(rt->sizeDelta(), Vec2(40, 10));
    EXPECT_EQ(rt->offsetMin(), Vec2(0, 0));
    EXPECT_EQ(rt->offsetMax(), Vec2(40, 10));
}

// The level map slides a panel 5482 units wider than its view: the right edge is set at once,
// the left edge glides 10 % per frame toward its target.
TEST_F(UiTest, APanelSlideMovesEachEdgeOnItsOwn) {
    SceneObject* view = element("view", {{0, 0}, {1920, 1080}});
    auto* panel = world.create("Level_Panel", view)->AddComponent<RectTransform>();
    panel->setAnchorMin({0, 0});
    panel->setAnchorMax({1, 1});
    panel->setOffsetMin({0, 0});
    panel->setOffsetMax({5482, 0});
    expectRect(panel->canvasRect(), {{0, 0}, {1920 + 5482, 1080}});

    const float target = -5482;
    // The right edge jumps to its final place before the loop, so from here on only the left edge
    // has a distance to cover.
    panel->setOffsetMax({0, 0});
    int frames = 0;
    while (true) {
        const Vec2 x = panel->offsetMin();
        // Moving a tenth of the remaining distance would approach the target without quite
        // reaching it, so coming within 10 units counts as arrived. From 5482 units away that
        // takes about 60 frames.
        const bool done = x.x - 10 <= target && target <= x.x + 10;
        if (done) panel->setOffsetMax({target + 5482, 0});
        panel->setOffsetMin({x.x + (target - x.x) * 0.1f, x.y + (0 - x.y) * 0.1f});
        EXPECT_EQ(panel->offsetMax(), Vec2(0, 0)) << "moving the left edge left the right edge alone";
        // The frame limit ends the loop if the edge doesn't settle, so the test fails at the
        // checks below instead of hanging.
        if (done || ++frames > 1000) break;
    }
    EXPECT_NEAR(panel->offsetMin().x, target, 10);
    // Compared exactly: moving the left edge many times must not let rounding errors creep into
    // the right one.
    EXPECT_EQ(panel->canvasRect().max.x, 1920.0f);  // exactly at the view's right edge
    EXPECT_NEAR(panel->canvasRect().min.x, target, 10);
    EXPECT_EQ(panel->sizeDelta().x, panel->offsetMax().x - panel->offsetMin().x);
}

TEST_F(UiTest, CrossedOffsetsCoverNothingButMirroringStillCovers) {
    // The lower corner lies beyond the upper one in both directions. The point tested is between
    // them, so a check that sorted the corners first would wrongly contain it.
    Image* crossed = image("crossed", {{300, 300}, {200, 200}});
    EXPECT_FALSE(crossed->GetComponent<RectTransform>()->canvasRect().contains({250, 250}));

    Image* mirrored = image("mirrored", {{100, 100}, {200, 200}});
    // Mirrors about the centred pivot at x = 150, which swaps the left and right edges. The canvas
    // rectangle still has its smaller corner first, so it covers the same 100 to 200 and can be
    // hit.
    mirrored->transform().setLocalScale({-1, 1, 1});
    const UiRect r = layout::frameOf(mirrored->gameObject()).canvasRect();
    EXPECT_TRUE(r.contains({150, 150}));
    expectRect(r, {{100, 100}, {200, 200}});
}

}  // namespace
}  // namespace tsim::test
