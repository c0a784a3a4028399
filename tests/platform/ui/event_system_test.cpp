/*
 * Follows pointers and the back key from the moment they are reported until bindings run. Input
 * waits in the event system until the next world step, which finds the topmost graphic under the
 * pointer, passes the press to a handler on it or on one of its parents, and then runs the
 * handler's bindings before Update. A pointer stays tied to what it pressed until it is released
 * or cancelled, and several can be held at once. The tests read the results from the probe, so the
 * point at which they step the world is part of what they check.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/core/Engine.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace tsim::test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(UiTest, AButtonClicksOnReleaseOverItself) {
    button("Next_BT", {{100, 100}, {300, 200}});
    down({150, 150});
    world.step();
    EXPECT_EQ(probe->calls, Calls{}) << "no click while held";
    up({160, 160});
    EXPECT_EQ(probe->calls, Calls{}) << "events wait for the frame's input step";
    world.step();
    EXPECT_EQ(probe->calls, Calls{"string Next_BT"});
}

TEST_F(UiTest, PressAndReleaseMustBothBeOnTheSameButton) {
    button("a", {{100, 100}, {300, 200}});
    button("b", {{400, 100}, {600, 200}});

    // The three gestures are stepped separately, and the empty list at the end covers them
    // together.
    down({150, 150});
    up({700, 700});  // released beside it
    world.step();
    down({700, 700});
    up({150, 150});  // pressed beside it
    world.step();
    down({150, 150});
    up({500, 150});  // released over another button
    world.step();
    EXPECT_EQ(probe->calls, Calls{});

    // What counts is where the pointer is at the press and at the release; the path between them
    // doesn't cancel the click.
    down({150, 150});
    move({700, 700});
    move({200, 150});  // left and came back
    up({200, 150});
    world.step();
    EXPECT_EQ(probe->calls, Calls{"string a"});
}

TEST_F(UiTest, OnlyAnInteractableActiveEnabledButtonClicks) {
    Button* b = button("HornBtn", {{100, 100}, {300, 200}});
    // The three ways of switching off are tried one at a time, undoing each before the next, so a
    // missing click has a single cause. The last tap shows that the button works again once all
    // are undone.
    b->interactable = false;
    tapAt({150, 150});
    b->interactable = true;
    b->gameObject().SetActive(false);
    tapAt({150, 150});
    b->gameObject().SetActive(true);
    b->setEnabled(false);
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, Calls{});
    b->setEnabled(true);
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, Calls{"string HornBtn"});
}

TEST_F(UiTest, AButtonSwitchedOffBetweenPressAndReleaseDoesNotClick) {
    Button* b = button("b", {{100, 100}, {300, 200}});
    down({150, 150});
    world.step();
    b->gameObject().SetActive(false);
    // A frame passes while the button is inactive, which makes the event system forget the press.
    // Switching the button on again before the release doesn't bring it back.
    world.step();
    b->gameObject().SetActive(true);
    up({150, 150});
    world.step();
    EXPECT_EQ(probe->calls, Calls{});

    // Destroyed while held: nothing happens, nothing breaks.
    down({150, 150});
    world.step();
    Destroy(&b->gameObject());
    world.step();
    up({150, 150});
    world.step();
    EXPECT_EQ(probe->calls, Calls{});
    // The pointer is let go even though its target no longer exists; otherwise it would count as
    // held from then on.
    EXPECT_EQ(events->pointersHeld(), 0);
}

TEST_F(UiTest, TheTopMostTargetTakesTheTouch) {
    // Overlapping siblings: the later one is drawn on top.
    button("under", {{100, 100}, {300, 300}});
    Button* over = button("over", {{200, 200}, {400, 400}});
    // The point (250, 250) lies inside both buttons, so the drawing order decides.
    tapAt({250, 250});
    EXPECT_EQ(probe->calls, Calls{"string over"});

    // A child is drawn over its parent.
    button("child", {{10, 10}, {50, 50}}, &over->gameObject());
    probe->calls.clear();
    tapAt({220, 220});
    tapAt({300, 300});
    EXPECT_EQ(probe->calls, (Calls{"string child", "string over"}));

    // A graphic that is not a target, is switched off or is on an inactive object lets the
    // touch through.
    Image* overImage = over->GetComponent<Image>();
    const struct {
        const char* what;
        // Called with true to let touches through and with false to restore the graphic, so the
        // cases don't affect one another.
        std::function<void(bool)> passThrough;
    } ways[] = {
        {"raycastTarget false", [&](bool on) { overImage->raycastTarget = !on; }},
        {"image disabled", [&](bool on) { overImage->setEnabled(!on); }},
        {"object inactive", [&](bool on) { over->gameObject().SetActive(!on); }},
    };
    for (const auto& way : ways) {
        probe->calls.clear();
        way.passThrough(true);
        // At (280, 280) the tap is inside both buttons but outside the child, which ends at 250.
        tapAt({280, 280});
        way.passThrough(false);
        EXPECT_EQ(probe->calls, Calls{"string under"}) << way.what;
    }
}

TEST_F(UiTest, APanelWithoutHandlersBlocksWhatIsBelow) {
    button("under", {{100, 100}, {300, 300}});
    // Added later, so it lies on top, and its graphic takes the touch although nothing on it
    // handles a press. The search for a handler goes up through parents, not down to graphics
    // underneath.
    image("popupBG", {{0, 0}, {1920, 1080}});
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, Calls{});
}

TEST_F(UiTest, ATouchOnALabelGoesToItsButton) {
    Button* b = button("BT_NEXT", {{100, 100}, {300, 200}});
    SceneObject* label = element("label", {{0, 0}, {200, 100}}, &b->gameObject());
    label->AddComponent<Text>()->text = "NEXT";
    // The raycast returns the graphic that was hit, here the text; finding the button above it is
    // a separate step.
    EXPECT_EQ(raycastUi(world.engine, px({150, 150})).graphic, label->GetComponent<Text>());
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, Calls{"string BT_NEXT"});

    // A switched-off button on the way up is passed over.
    Button* inner = button("inner", {{0, 0}, {200, 100}}, &b->gameObject());
    // Only the Button component is off. Its image is still hit, and the search goes on from there
    // to the outer button.
    inner->setEnabled(false);
    probe->calls.clear();
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, Calls{"string BT_NEXT"});
}

TEST_F(UiTest, HigherSortingOrderIsOnTopWhateverTheLoadOrder) {
    // The first canvas was created earlier, so without its higher order the second one would cover
    // it.
    canvas->sortingOrder = 5;
    button("front", {{100, 100}, {300, 300}});
    SceneObject* backObject = world.create("BackCanvas");
    Canvas* back = backObject->AddComponent<Canvas>();
    button("back", {{100, 100}, {300, 300}}, backObject);

    tapAt({200, 200});
    back->sortingOrder = 5;  // equal orders: the later canvas is on top
    tapAt({200, 200});
    // With the later canvas disabled, its button no longer takes part and the first canvas gets
    // the touch again.
    back->setEnabled(false);
    tapAt({200, 200});
    EXPECT_EQ(probe->calls, (Calls{"string front", "string back", "string front"}));
}

TEST_F(UiTest, PointersAreScreenPixelsFromTheTopLeftScaledToTheCanvas) {
    events->setScreenSize({844, 390});  // a phone in landscape: scale 0.398
    button("low", {{0, 0}, {200, 100}});
    const float s = canvas->scaleFactor();
    // Raw pixels are sent instead of going through px, so the event system's own conversion is
    // tested. The point is 10 pixels from the left and from the bottom, about 25 canvas units,
    // which is inside the 200×100 button.
    events->pointerDown(0, {10, 390 - 10});
    events->pointerUp(0, {10, 390 - 10});
    world.step();
    events->pointerDown(0, {10, 10});  // the top-left corner of the screen: nothing there
    events->pointerUp(0, {10, 10});
    world.step();
    // 210 units across is 10 past the button's right edge at 200, while 50 units up is within its
    // height. A wrong scale could turn this into a hit.
    events->pointerDown(0, {210 * s, 390 - 50 * s});  // just right of the button
    events->pointerUp(0, {210 * s, 390 - 50 * s});
    world.step();
    EXPECT_EQ(probe->calls, Calls{"string low"});
}

TEST_F(UiTest, TwoFingersAreFollowedOnTheirOwn) {
    Image* track = image("speedUpSlider", {{100, 100}, {500, 140}});
    auto* slider = track->gameObject().AddComponent<Slider>();
    slider->setMaxValue(100);
    button("HornBtn", {{700, 100}, {800, 200}});
    button("WiperBtn", {{900, 100}, {1000, 200}});

    // The track runs from 100 to 500, so x = 200 is a quarter of the way along and gives 25 out of
    // 100.
    down({200, 120}, 1);  // finger 1 takes the throttle
    down({750, 150}, 2);  // finger 2 the horn, at the same time
    world.step();
    EXPECT_FLOAT_EQ(slider->value(), 25);
    EXPECT_EQ(events->pointersHeld(), 2);

    move({300, 120}, 1);
    up({750, 150}, 2);
    world.step();
    // Finger 1 is now at x = 300, halfway along the track. The other finger's release neither
    // moved the slider nor ended its drag.
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_EQ(probe->calls, Calls{"string HornBtn"});

    // Finger 2 presses the wiper; finger 1 leaves the throttle and lets go over the wiper:
    // its press was on the slider, so no click.
    down({950, 150}, 2);
    move({950, 150}, 1);
    up({950, 150}, 1);
    world.step();
    // The finger is far beyond the right end of the track at 500, so the value stops at the
    // maximum.
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_EQ(probe->calls, Calls{"string HornBtn"});
    // Finger 2 both pressed and released on the wiper, so its click goes through even though
    // finger 1 let go there earlier.
    up({950, 150}, 2);
    world.step();
    EXPECT_EQ(probe->calls, (Calls{"string HornBtn", "string WiperBtn"}));
    EXPECT_EQ(events->pointersHeld(), 0);
}

TEST_F(UiTest, ACancelledTouchNeverClicks) {
    button("b", {{100, 100}, {300, 200}});
    down({150, 150});
    events->pointerCancel(0);
    // The release finds no held press, because the cancel already ended it.
    up({150, 150});
    world.step();
    EXPECT_EQ(probe->calls, Calls{});
}

TEST_F(UiTest, ADragAreaReportsDownEachFramesMovementAndUp) {
    Image* surface = image("CameraDrag", {{0, 0}, {1920, 1080}});
    auto* area = surface->gameObject().AddComponent<DragArea>();
    area->onPointerDown.push_back(callOn(probe, "Down"));
    area->onDrag.push_back(callOn(probe, "Look", {}, true));
    area->onPointerUp.push_back(callOn(probe, "Up"));

    down({500, 500});
    world.step();  // held, not moved
    move({510, 505});
    move({520, 510});  // two moves in one frame add up
    world.step();
    world.step();  // resting finger
    move({500, 510});
    up({500, 510});  // the last movement comes before the release
    world.step();
    world.step();  // released: nothing more

    // The first step gives Down and a Look, the second and third a Look each, the fourth a Look
    // and then Up, and the fifth nothing. A held finger produces a drag call in a frame even if it
    // hasn't moved.
    EXPECT_EQ(probe->calls, (Calls{"Down", "Look", "Look", "Look", "Look", "Up"}));
    ASSERT_EQ(probe->looks.size(), 4u);
    EXPECT_EQ(probe->looks[0], Vec2(0, 0));
    // The two moves run from (500, 500) to (520, 510) and arrive as one sum. The area's default
    // scale is applied to the expected value instead of being written out as a number.
    EXPECT_EQ(probe->looks[1], Vec2(20, 10) * area->dragScale);
    EXPECT_EQ(probe->looks[2], Vec2(0, 0));
    EXPECT_EQ(probe->looks[3], Vec2(-20, 0) * area->dragScale);

    // Released with no movement in that frame: no drag call before the release.
    probe->calls.clear();
    down({500, 500});
    world.step();
    up({500, 500});
    world.step();
    // The single Look comes from the first step, while the finger was held.
    EXPECT_EQ(probe->calls, (Calls{"Down", "Look", "Up"}));
}

TEST_F(UiTest, TheDragFollowsTheFingerOffTheArea) {
    Image* surface = image("CabDrag", {{0, 0}, {400, 400}});
    auto* area = surface->gameObject().AddComponent<DragArea>();
    area->dragScale = {1, 1};
    area->onDrag.push_back(callOn(probe, "Look", {}, true));
    button("beside", {{500, 0}, {900, 400}});
    down({200, 200});
    move({700, 200});
    up({700, 200});
    world.step();
    // Press, move and release fall in one frame, yet the drag is still delivered, as 700 - 200 =
    // 500 units.
    EXPECT_EQ(probe->looks, std::vector<Vec2>{Vec2(500, 0)});
    EXPECT_EQ(probe->calls, Calls{"Look"}) << "the button beside it was not clicked";
}

TEST_F(UiTest, TheBackKeyCountsOncePerPress) {
    EXPECT_FALSE(events->backPressedThisFrame());
    events->backKeyDown();
    world.step();
    EXPECT_TRUE(events->backPressedThisFrame());
    EXPECT_TRUE(events->backHeld());
    // The key is already down, so this is not a new press: it stays held, but the pressed flag is
    // gone in the next frame.
    events->backKeyDown();  // key repeat while held
    world.step();
    EXPECT_FALSE(events->backPressedThisFrame());
    EXPECT_TRUE(events->backHeld());
    events->backKeyUp();
    world.step();
    EXPECT_FALSE(events->backHeld());
    events->backKeyDown();
    events->backKeyUp();  // a quick press inside one frame still counts
    world.step();
    // The pressed flag is kept apart from the held state. If it were worked out from the state at
    // the end of the frame, this press would be lost.
    EXPECT_TRUE(events->backPressedThisFrame());
    EXPECT_FALSE(events->backHeld());
}

// A click is seen by Update in the same frame: input comes first.
class ClickWatcher : public Behaviour {
    TSIM_TYPE(ClickWatcher, Behaviour)
public:
    static void describe(TypeInfo& t) { t.method("Clicked", &ClickWatcher::Clicked); }
    bool clicked = false;
    bool seenInUpdate = false;
    unsigned long long clickFrame = 0, updateFrame = 0;
    void Clicked() {
        clicked = true;
        clickFrame = Time::frameCount();
    }
    void Update() override {
        // Only the first Update after the click is noted; later frames must not overwrite the
        // number.
        if (clicked && !seenInUpdate) {
            seenInUpdate = true;
            updateFrame = Time::frameCount();
        }
    }
};

TEST_F(UiTest, ClicksAndTheBackKeyArriveBeforeUpdate) {
    auto* watcher = world.add<ClickWatcher>("watcher");
    Button* b = button("b", {{100, 100}, {300, 200}});
    // Filled in by hand because callOn accepts only a UiProbe.
    BoundCall c;
    c.target = Ref<SceneObject>(&watcher->gameObject());
    c.type = "ClickWatcher";
    c.method = "Clicked";
    b->onClick = {c};
    world.step();
    tapAt({150, 150});
    ASSERT_TRUE(watcher->seenInUpdate);
    EXPECT_EQ(watcher->clickFrame, watcher->updateFrame);
}

TEST_F(UiTest, TheEventSystemSurvivesASceneChange) {
    world.engine.scenes().registerScene("HomeScene", [](Engine& e) {
        SceneObject* c = e.createObject("Canvas");
        c->AddComponent<Canvas>();
    });
    events->setScreenSize({844, 390});
    world.engine.scenes().LoadScene("HomeScene");
    // The step carries out the scene change. Afterwards the same event system instance must be
    // there with its screen size kept, and it must still take input.
    world.step();
    EXPECT_EQ(&EventSystem::of(world.engine), events);
    EXPECT_EQ(events->screenSize(), Vec2(844, 390));
    events->backKeyDown();
    world.step();
    EXPECT_TRUE(events->backPressedThisFrame());
}

}  // namespace
}  // namespace tsim::test
