// The driving HUD on every screen shape a phone or tablet has: the controls a player sees
// during a drive stay on the screen and never cover one another.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

struct Screen {
    const char* name;
    Vec2 pixels;
};

// The panels and controls on screen during a drive, with the messages that come and go over it
// (the tutorial hints and popups cover the HUD on purpose and are left out; the throttle
// slider sits on its panel).
const char* const kDrivingHud[] = {"LevelPanel", "TimerLbl", "DistanceLbl", "LimitPanel", "AccuracyPanel",
                                   "SpeedPanel", "LBtn",     "RBtn",        "HornBtn",    "WiperBtn",
                                   "BrakeBtn",   "CameraBtn", "PauseBtn",   "LightBtn",   "Gear",
                                   "SignalLamp", "WaitingPanel", "MessageBanner", "SignalNotice"};

// By name, shown or not (the messages are hidden until the drive needs them).
const SceneObject* named(const Engine& engine, const std::string& name) {
    for (const SceneObject* o : engine.objects())
        if (o->name() == name) return o;
    return nullptr;
}

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

bool overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class HudLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(HudLayoutTest, DrivingControlsStayOnScreenAndApart) {
    TestWorld world;
    ASSERT_TRUE(loadLevel(world.engine, twoJunctionRoute()).ok());
    EventSystem::of(world.engine).setScreenSize(GetParam().pixels);
    SceneObject* hud = world.engine.find("HUD");
    ASSERT_NE(hud, nullptr);
    const Vec2 canvas = hud->GetComponent<Canvas>()->size();

    std::vector<std::pair<std::string, UiRect>> placed;
    for (const char* name : kDrivingHud) {
        const SceneObject* o = named(world.engine, name);
        ASSERT_NE(o, nullptr) << name;
        const UiRect r = layout::frameOf(*o).canvasRect();
        EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= canvas.x && r.max.y <= canvas.y)
            << name << " leaves the " << canvas.x << "x" << canvas.y << " canvas";
        for (const auto& [other, rect] : placed) EXPECT_FALSE(overlap(r, rect)) << name << " covers " << other;
        placed.emplace_back(name, r);
    }
    const UiRect slider = layout::frameOf(*world.engine.find("SpeedSlider")).canvasRect();
    const UiRect panel = layout::frameOf(*world.engine.find("SpeedPanel")).canvasRect();
    EXPECT_TRUE(panel.contains(slider.min) && panel.contains(slider.max)) << "the throttle leaves its panel";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Screen{"tablet_4_3", {2048, 1536}}, Screen{"laptop_16_10", {1280, 800}},
                                           Screen{"wide_16_9", {1280, 720}}, Screen{"phone_19_5_9", {2532, 1170}},
                                           Screen{"phone_20_9", {2400, 1080}}, Screen{"wide_21_9", {2560, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tsim::test
