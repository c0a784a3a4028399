/*
 * Checks the helpers that operate the interface by object name: press, setSlider, drag, tap and
 * screenPointOf. Press, setSlider and drag have acted by the time they return, and their result
 * tells whether the control accepted the action. A tap is only queued, goes through the event
 * system at the next world step, and can be caught by something lying over its target. The probe's
 * list of calls shows what really reached the handlers.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDriver.h"

namespace tsim::test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(UiTest, PressByNameClicksOnlyAButtonThePlayerCouldUse) {
    Button* next = button("nextBtn", {{100, 100}, {300, 200}});
    SceneObject* hiddenPanel = world.create("panel", canvasObject);
    button("insideHidden", {{0, 0}, {10, 10}}, hiddenPanel);
    // The button inside stays active itself. Only its parent is off, and that alone must make it
    // unusable.
    hiddenPanel->SetActive(false);

    EXPECT_TRUE(ui::press("nextBtn"));
    EXPECT_FALSE(ui::press("insideHidden"));
    EXPECT_FALSE(ui::press("noSuchButton"));
    EXPECT_FALSE(ui::press("Probe")) << "an object without a button";
    next->interactable = false;
    EXPECT_FALSE(ui::press("nextBtn"));
    next->interactable = true;
    next->setEnabled(false);
    EXPECT_FALSE(ui::press("nextBtn"));
    next->setEnabled(true);
    next->gameObject().SetActive(false);
    EXPECT_FALSE(ui::press("nextBtn"));
    // Seven presses were made, and only the first, on a visible and enabled button, may leave a
    // call.
    EXPECT_EQ(probe->calls, Calls{"string nextBtn"});
}

TEST_F(UiTest, PressByNameSkipsInactiveObjectsOfTheSameName) {
    Button* first = button("LBtn", {{100, 100}, {300, 200}});
    // Different numbers tell the two buttons apart, since their names are the same.
    first->onClick = {callOn(probe, "TakeInt", 1)};
    Button* second = button("LBtn", {{400, 100}, {600, 200}});
    second->onClick = {callOn(probe, "TakeInt", 2)};
    first->gameObject().SetActive(false);
    EXPECT_TRUE(ui::press("LBtn"));
    EXPECT_EQ(probe->calls, Calls{"int 2"});
}

TEST_F(UiTest, SetSliderByNameNotifiesLikeAFinger) {
    Image* track = image("speedUpSlider", {{100, 100}, {500, 140}});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->setMaxValue(100);
    slider->onValueChanged = {callOn(probe, "TakeFloat", {}, true)};
    // 140 is accepted although it lies beyond the maximum, and is held at 100.
    EXPECT_TRUE(ui::setSlider("speedUpSlider", 140));
    EXPECT_EQ(slider->value(), 100);
    EXPECT_TRUE(ui::setSlider("speedUpSlider", 100));  // unchanged: accepted, no event
    slider->interactable = false;
    EXPECT_FALSE(ui::setSlider("speedUpSlider", 10));
    EXPECT_FALSE(ui::setSlider("nextBtn", 10));
    EXPECT_EQ(probe->calls, Calls{"float 100.000000"});
}

TEST_F(UiTest, DragByNameIsOneWholeGesture) {
    Image* surface = image("OrbitDrag", {{0, 0}, {1920, 1080}});
    auto* area = surface->gameObject().AddComponent<DragArea>();
    // With a scale of one the handler receives the drag vector unchanged, so it can be compared
    // directly below.
    area->dragScale = {1, 1};
    area->onPointerDown = {callOn(probe, "Down")};
    area->onDrag = {callOn(probe, "Look", {}, true)};
    area->onPointerUp = {callOn(probe, "Up")};
    EXPECT_TRUE(ui::drag("OrbitDrag", {1, 0}));
    EXPECT_FALSE(ui::drag("noSuchArea", {1, 0}));
    EXPECT_EQ(probe->calls, (Calls{"Down", "Look", "Up"}));
    EXPECT_EQ(probe->looks, std::vector<Vec2>{Vec2(1, 0)});
}

TEST_F(UiTest, TapGoesThroughTheEventSystemAndRespectsWhatCoversTheButton) {
    // The screen has neither the size nor the shape of the 1920 by 1080 area used here, so the tap
    // position has to be converted.
    events->setScreenSize({844, 390});
    button("Next_BT", {{100, 100}, {300, 200}});
    EXPECT_TRUE(ui::tap("Next_BT"));
    EXPECT_EQ(probe->calls, Calls{}) << "delivered at the next input step";
    world.step();
    EXPECT_EQ(probe->calls, Calls{"string Next_BT"});

    image("Buy_Canvas", {{0, 0}, {1920, 1080}});  // a dialog over everything
    // True means that the object was found and the tap was sent. Whether it clicked shows only
    // after the step, where the image on top has taken it and the list has not grown.
    EXPECT_TRUE(ui::tap("Next_BT"));
    world.step();
    EXPECT_EQ(probe->calls, Calls{"string Next_BT"});
    EXPECT_FALSE(ui::tap("noSuchObject"));
}

TEST_F(UiTest, ScreenPointOfAnObjectIsItsCentreInPixels) {
    events->setScreenSize({3840, 2160});
    element("e", {{100, 100}, {300, 200}});
    const auto at = ui::screenPointOf("e");
    ASSERT_TRUE(at.has_value());
    // The centre is (200, 150) on the canvas. The screen has twice its resolution, giving (400,
    // 300), and pixel y is counted from the opposite edge, so y is 2160 - 300 = 1860.
    EXPECT_EQ(*at, Vec2(400, 2160 - 300));
    world.create("notOnACanvas");
    EXPECT_FALSE(ui::screenPointOf("notOnACanvas").has_value());
}

}  // namespace
}  // namespace tsim::test
