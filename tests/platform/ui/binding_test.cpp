/*
 * Checks how a widget's event turns into method calls through its list of bindings. A click, a
 * slider change or a drag goes through the list in order, and the probe records what arrived: the
 * fixed argument of a binding, or the event's own value if the binding is dynamic. Bindings that
 * can't be resolved report an error and leave the rest of the list running.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Slider.h"

namespace tsim::test {
namespace {

using Calls = std::vector<std::string>;

TEST_F(UiTest, AClickCallsEachBoundMethodWithItsArgument) {
    Button* b = button("BT_Train_Buy", {{100, 100}, {300, 200}});
    b->onClick = {
        callOn(probe, "Ping"),
        callOn(probe, "TakeInt", 7),
        callOn(probe, "TakeFloat", 2.5f),
        callOn(probe, "TakeString", std::string("HomeScene")),
        callOn(probe, "TakeBool", true),
        callOn(probe, "TakeFloat", 3),  // an int written for a float method still arrives
    };
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, (Calls{"Ping", "int 7", "float 2.500000", "string HomeScene", "bool true", "float 3.000000"}));
}

TEST_F(UiTest, ASliderPassesItsValueOnlyToDynamicBindings) {
    Image* track = image("speedUpSlider", {{100, 100}, {500, 140}});
    auto* slider = track->gameObject().AddComponent<Slider>();
    // The maximum is raised first so that 57.8 lies within the slider's range.
    slider->setMaxValue(220);
    slider->onValueChanged = {callOn(probe, "TakeFloat", {}, true), callOn(probe, "TakeFloat", 1.5f), callOn(probe, "Ping")};
    slider->setValue(57.8f);
    // The float nearest to 57.8 prints as 57.799999. Only the dynamic binding gets it; the second
    // keeps its fixed 1.5.
    EXPECT_EQ(probe->calls, (Calls{"float 57.799999", "float 1.500000", "Ping"}));
}

TEST_F(UiTest, ADragPassesBothAmountsToATwoNumberMethod) {
    Image* surface = image("OrbitDrag", {{0, 0}, {1920, 1080}});
    auto* area = surface->gameObject().AddComponent<DragArea>();
    area->dragScale = {0.1f, 0.2f};
    area->onDrag = {callOn(probe, "Look", {}, true)};
    down({500, 500});
    move({530, 480});
    world.step();
    ASSERT_EQ(probe->looks.size(), 1u);
    // The finger moved by (30, -20) canvas units; scaled by (0.1, 0.2) that gives (3, -4).
    EXPECT_FLOAT_EQ(probe->looks[0].x, 3.0f);
    EXPECT_FLOAT_EQ(probe->looks[0].y, -4.0f);
}

TEST_F(UiTest, ABrokenBindingIsReportedAndTheOthersStillRun) {
    Button* b = button("b", {{100, 100}, {300, 200}});
    BoundCall noTarget = callOn(probe, "Ping");
    noTarget.target = nullptr;
    BoundCall noMethod = callOn(probe, "NoSuchMethod");
    BoundCall noType = callOn(probe, "Ping");
    noType.type = "GamePlayManager";
    // The working binding comes last, so it runs only if the three failures before it don't end
    // the loop.
    b->onClick = {noTarget, noMethod, noType, callOn(probe, "TakeInt", 1)};
    tapAt({150, 150});
    EXPECT_EQ(probe->calls, Calls{"int 1"});
    EXPECT_EQ(world.errors.size(), 3u);

    // The target's object was destroyed since the scene was loaded.
    b->onClick = {callOn(probe, "Down")};
    Destroy(&probe->gameObject());
    // Lets the destruction take effect before the tap, which then adds the fourth error.
    world.step();
    tapAt({150, 150});
    EXPECT_EQ(world.errors.size(), 4u);
}

}  // namespace
}  // namespace tsim::test
