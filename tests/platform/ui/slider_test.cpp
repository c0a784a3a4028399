/*
 * Drives a slider through code, through a finger and through its raw field, and checks both the
 * value it ends on and the notifications it sends. The fixture binds the change event to a probe
 * that records each call as a string, so a test compares the whole sequence and notices an extra
 * event as well as a lost one. Finger input is queued and takes effect when the world steps, which
 * is why drags step before they read the value. The last test replaces the probe with a handler
 * that feeds changes back into the slider.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UiTestScene.h"
#include "platform/ui/Slider.h"

namespace tsim::test {
namespace {

class SliderTest : public UiTest {
protected:
    // The track is 400 units wide, from x 100 to x 500, and the range is 0 to 100, so four units
    // of travel are one unit of value. The finger positions in the tests rely on this.
    SliderTest() {
        Image* track = image("speedUpSlider", {{100, 100}, {500, 140}});
        slider = track->gameObject().AddComponent<Slider>();
        slider->setMaxValue(100);
        slider->onValueChanged.push_back(callOn(probe, "TakeFloat", {}, true));
    }
    // The values onValueChanged reported, in order.
    std::vector<std::string> reported() const { return probe->calls; }
    // std::to_string writes six decimals, so 40 is expected as "float 40.000000".
    static std::string f(float v) { return "float " + std::to_string(v); }

    Slider* slider = nullptr;
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    const struct {
        float in;
        bool whole;
        float out;
    } cases[] = {{57.8f, false, 57.8f}, {150, false, 100}, {-5, false, 0}, {57.8f, true, 58}, {57.2f, true, 57}, {1e9f, true, 100}};
    for (const auto& c : cases) {
        // One slider serves every case, so the rounding flag has to be set before the value. With
        // it on, 57.8 becomes 58, while 1e9 still ends at the maximum of 100.
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.in);
        EXPECT_EQ(slider->value(), c.out) << c.in << (c.whole ? " whole" : "");
    }
}

TEST_F(SliderTest, CodeChangesNotifyOnceAndRepeatsDoNot) {
    slider->setValue(40);
    slider->setValue(40);
    EXPECT_EQ(reported(), (std::vector<std::string>{f(40)}));

    slider->setValue(100);
    slider->setValue(150);  // clamps to the value it already has
    // This moves the value from 100 to 70 but must leave the recorded list as it was.
    slider->setValueWithoutNotify(70);
    EXPECT_EQ(reported(), (std::vector<std::string>{f(40), f(100)}));
    EXPECT_EQ(slider->value(), 70);

    // A value that is not a number is refused and reported.
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    // The 70 from the quiet change has to survive, with exactly one error logged for the refused
    // value.
    EXPECT_EQ(slider->value(), 70);
    EXPECT_EQ(world.errors.size(), 1u);
}

TEST_F(SliderTest, ShrinkingTheRangePullsTheValueInAndNotifies) {
    slider->setValue(90);
    // Drops the event for 90, so the list below holds only what the range changes cause.
    probe->calls.clear();
    slider->setMaxValue(140);  // the value still fits
    EXPECT_EQ(reported(), std::vector<std::string>{});
    slider->setMaxValue(60);
    EXPECT_EQ(slider->value(), 60);
    // The quiet 30 fits the range 0 to 60 and leaves no event. Raising the minimum to 40 then
    // lifts it to 40, which does notify.
    slider->setValueWithoutNotify(30);
    slider->setMinValue(40);
    EXPECT_EQ(slider->value(), 40);
    EXPECT_EQ(reported(), (std::vector<std::string>{f(60), f(40)}));
}

TEST_F(SliderTest, DraggingMovesTheValueAlongTheRect) {
    // 300 lies 200 units along the 400 unit track, which is half of it, so the value is 50. At 400
    // it is 300 of 400, or 75.
    down({300, 120});
    world.step();
    EXPECT_FLOAT_EQ(slider->value(), 50);
    move({400, 130});
    world.step();
    EXPECT_FLOAT_EQ(slider->value(), 75);
    // Both moves and the release are handled in one step. The first gives 75 again and the second
    // is held at 100, so just one more event follows.
    move({400, 300});  // straight up, off the slider: no change, no event
    move({900, 300});  // beyond the end
    up({900, 300});
    world.step();
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_EQ(reported(), (std::vector<std::string>{f(50), f(75), f(100)}));

    // The same x of 400 now counts from the right end: 100 of 400 units is 25.
    slider->direction = Slider::Direction::RightToLeft;
    tapAt({400, 120});
    EXPECT_FLOAT_EQ(slider->value(), 25);
}

TEST_F(SliderTest, APointPlacedForAValueSetsThatValueInEveryDirection) {
    // A minimum other than zero shows that the offset is handled in both conversions: 37.5 is 17.5
    // of 80 above the minimum, a fraction of 0.21875.
    slider->setMinValue(20);
    for (auto direction : {Slider::Direction::LeftToRight, Slider::Direction::RightToLeft, Slider::Direction::BottomToTop,
                           Slider::Direction::TopToBottom}) {
        slider->direction = direction;
        for (float v : {20.0f, 37.5f, 100.0f}) {
            slider->setFromCanvasPoint(slider->canvasPointOf(v));
            // The trip to a point and back is float arithmetic, hence a tolerance instead of
            // equality.
            EXPECT_NEAR(slider->value(), v, 1e-3) << "direction " << static_cast<int>(direction);
        }
        // Out of range: the end of the slider, not a point beside it.
        slider->setFromCanvasPoint(slider->canvasPointOf(500));
        EXPECT_FLOAT_EQ(slider->value(), 100);
    }
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresTheFingerAndStillCoversWhatIsBelow) {
    button("below", {{0, 0}, {600, 200}});
    // The button was added after the slider and so lies above it. Detaching the slider and
    // attaching it again puts it last among the canvas children.
    slider->gameObject().setParent(nullptr);
    slider->gameObject().setParent(canvasObject, false);  // the last child again: drawn on top

    slider->interactable = false;
    tapAt({300, 120});
    EXPECT_EQ(slider->value(), 0);
    // The button reports its clicks to the same probe, so the empty list shows that the tap did
    // not reach it either.
    EXPECT_EQ(reported(), std::vector<std::string>{});
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    auto* fill = world.create("Fill", &slider->gameObject())->AddComponent<RectTransform>();
    auto* handle = world.create("Handle", &slider->gameObject())->AddComponent<RectTransform>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->setValue(25);
    // The fill stretches from the start of the track to the value, 25 of 100 or 0.25, and across
    // its full height. The handle has no stretch along the track: both its x anchors sit on 0.25.
    EXPECT_EQ(fill->anchorMin(), Vec2(0, 0));
    EXPECT_EQ(fill->anchorMax(), Vec2(0.25f, 1));
    EXPECT_EQ(handle->anchorMin().x, 0.25f);
    EXPECT_EQ(handle->anchorMax().x, 0.25f);

    slider->direction = Slider::Direction::TopToBottom;
    slider->setValue(75);
    // With the start at the top the fill hangs down from y 1, and its lower edge is at 1 - 0.75 =
    // 0.25.
    EXPECT_EQ(fill->anchorMin(), Vec2(0, 0.25f));
    EXPECT_EQ(fill->anchorMax(), Vec2(1, 1));
}

TEST_F(SliderTest, AValueTheSceneWroteOutOfRangeIsBroughtInQuietly) {
    SceneObject* loaded = world.create("loaded");
    // Switched off before the component is added, so the raw field can be written before the
    // slider becomes active.
    loaded->SetActive(false);
    auto* s = loaded->AddComponent<Slider>();
    s->onValueChanged.push_back(callOn(probe, "TakeFloat", {}, true));
    // Writing through the field's address bypasses setValue and its clamping.
    const FieldInfo* field = s->typeInfo().findField("value");
    *static_cast<float*>(field->address(*s)) = 7;  // range 0..1
    EXPECT_EQ(s->value(), 1.0f);
    loaded->SetActive(true);
    EXPECT_EQ(*static_cast<float*>(field->address(*s)), 1.0f);
    // Activation has already stored 1 in the field, so this is a repeat and sends nothing.
    s->setValue(1);
    EXPECT_EQ(reported(), std::vector<std::string>{});
}

// A handler that answers every change with another change must not recurse without end.
class Restless : public Behaviour {
    TSIM_TYPE(Restless, Behaviour)
public:
    // The bound call finds its handler by the type and method names given as strings, so Bump has
    // to be registered under that name.
    static void describe(TypeInfo& t) { t.method("Bump", &Restless::Bump); }
    Slider* slider = nullptr;
    int calls = 0;
    void Bump(float v) {
        ++calls;
        // Never settles: 50 leads to 51 and 51 back to 50, so each call is a real change and
        // notifies again.
        slider->setValue(v > 50 ? v - 1 : v + 1);
    }
};

TEST_F(SliderTest, AHandlerThatKeepsChangingTheValueIsStopped) {
    auto* restless = world.add<Restless>("restless");
    restless->slider = slider;
    BoundCall c;
    c.target = Ref<SceneObject>(&restless->gameObject());
    c.type = "Restless";
    c.method = "Bump";
    c.dynamic = true;
    // Replaces the whole list, including the probe's call, so Restless is the only listener.
    slider->onValueChanged = {c};
    slider->setValue(50);
    // Only an upper bound is required of the cut-off, but the stopped chain must log one error,
    // not one per call.
    EXPECT_LE(restless->calls, 10);
    EXPECT_EQ(world.errors.size(), 1u);
}

}  // namespace
}  // namespace tsim::test
