#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/backends/glfw/KeyBindings.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Slider.h"

namespace tsim::test {
namespace {

using input::KeyAction;
using input::KeyBinding;
using input::KeyBindings;
using Calls = std::vector<std::string>;

constexpr int kH = 72, kUp = 265, kSpace = 32, kLeft = 263;

class KeyBindingsTest : public UiTest {
protected:
    // One binding for each way a key can act, with two candidate names for the horn; 0.5 is the
    // slide rate, as a share of the slider's range per second.
    KeyBindingsTest()
        : keys({{KeyAction::Press, {kH}, {"HornBtn", "hornBtn"}},
                {KeyAction::Slide, {kUp}, {"SpeedSlider"}, 0.5f},
                {KeyAction::Hold, {kSpace}, {"BreakBtn"}},
                {KeyAction::Press, {kLeft}, {"LBtn"}}}) {}

    void frame(double dt = TestWorld::kFrame) {
        // The bindings run before the step, so what they send is handled within the same frame.
        keys.update(world.engine, dt);
        world.step(1, dt);
    }

    KeyBindings keys;
};

TEST_F(KeyBindingsTest, APressClicksTheFirstNamedButtonOncePerPress) {
    button("hornBtn", {{0, 0}, {100, 100}});
    keys.keyDown(kH);
    frame();
    // The key is still down here, and a held key must not click again.
    frame();
    EXPECT_EQ(probe->calls, Calls{"string hornBtn"}) << "the second name serves when the first is absent";
    keys.keyUp(kH);
    keys.keyDown(kH);
    // Down and up both come before the next frame, so the press has to be remembered until the
    // update.
    keys.keyUp(kH);
    frame();
    EXPECT_EQ(probe->calls, (Calls{"string hornBtn", "string hornBtn"})) << "a tap within one frame still clicks";
    ASSERT_EQ(keys.pressedObjects().size(), 1u) << "the clicked button shows pressed for a moment";
    frame(KeyBindings::kClickFlash);
    EXPECT_TRUE(keys.pressedObjects().empty());
}

TEST_F(KeyBindingsTest, PressesMissUnusableButtons) {
    Button* left = button("LBtn", {{0, 0}, {100, 100}});
    left->interactable = false;
    keys.keyDown(kLeft);
    frame();
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(keys.pressedObjects().empty());
}

TEST_F(KeyBindingsTest, HoldingSlidesTheThrottleByTheRate) {
    Image* track = image("SpeedSlider", {{100, 100}, {140, 500}});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->setMaxValue(200);
    slider->onValueChanged = {callOn(probe, "TakeFloat", {}, true)};
    keys.keyDown(kUp);
    // Two frames of 0.1 s at half of a 200 range per second give 200 * 0.5 * 0.2 = 20.
    frame(0.1);
    frame(0.1);
    EXPECT_NEAR(slider->value(), 20.0f, 1e-3f) << "half the range per second";
    keys.keyUp(kUp);
    frame(0.1);
    EXPECT_NEAR(slider->value(), 20.0f, 1e-3f);
    // One call for each frame that moved the slider; the frame after the release adds none.
    EXPECT_EQ(probe->calls.size(), 2u);
    slider->interactable = false;
    keys.keyDown(kUp);
    // Were the lock ignored, this full second would add 100.
    frame(1.0);
    EXPECT_NEAR(slider->value(), 20.0f, 1e-3f) << "a locked slider does not move";
}

// A key tapped quicker than a frame (down and up between two frames) still moves the throttle
// a notch; a key held for frames moves it by the time held only.
TEST_F(KeyBindingsTest, ATapQuickerThanAFrameMovesTheThrottleANotch) {
    Image* track = image("SpeedSlider", {{100, 100}, {140, 500}});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->setMaxValue(200);
    for (int tap = 0; tap < 3; ++tap) {
        keys.keyDown(kUp);
        keys.keyUp(kUp);
        frame(0.1);
    }
    EXPECT_NEAR(slider->value(), 3 * 0.5f * 200 * KeyBindings::kTapSeconds, 1e-3f) << "three taps, three notches";
    keys.keyDown(kUp);
    frame(0.02);
    keys.keyUp(kUp);
    frame(0.1);
    EXPECT_NEAR(slider->value(), 30 + 2, 1e-3f) << "a key held for a frame moves by that frame only";
}

TEST_F(KeyBindingsTest, HoldingPutsAFingerOnTheControlUntilTheKeyIsUp) {
    Image* pad = image("BreakBtn", {{300, 100}, {500, 300}});
    auto* area = pad->gameObject().AddComponent<DragArea>();
    area->onPointerDown = {callOn(probe, "Down")};
    area->onPointerUp = {callOn(probe, "Up")};
    keys.keyDown(kSpace);
    frame();
    frame();
    EXPECT_EQ(probe->calls, Calls{"Down"});
    ASSERT_EQ(keys.pressedObjects().size(), 1u);
    EXPECT_EQ(keys.pressedObjects()[0], &pad->gameObject());
    // No keyUp follows, so releaseAll itself has to lead to the finger being lifted.
    keys.releaseAll();  // the window lost focus
    frame();
    EXPECT_EQ(probe->calls, (Calls{"Down", "Up"}));
    EXPECT_TRUE(keys.pressedObjects().empty());
}

}  // namespace
}  // namespace tsim::test
