// A menu dialog covers or hides what it is opened over. The settings panel once stood beside
// the home screen's daily card, two dialogs at once, and cut across the home title, half of
// it showing above the panel's edge; the home title showed through the see-through panels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameScreens.h"
#include "app/GameStartup.h"
#include "app/StartClock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiRaycaster.h"
#include "state/ResetGameState.h"

namespace tsim::test {
namespace {

constexpr double kStep = 1.0 / 60.0;

// What is drawn before `dialog`: the canvases below its own whole, and its own canvas up to it.
std::vector<const SceneObject*> drawnBefore(const Engine& engine, const SceneObject& dialog) {
    std::vector<const SceneObject*> out;
    bool reached = false;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        if (reached || !o.activeSelf()) return;
        if (&o == &dialog) {
            reached = true;
            return;
        }
        out.push_back(&o);
        for (const SceneObject* child : o.children()) walk(*child);
    };
    for (const Canvas* canvas : canvasesInDrawOrder(engine)) {
        walk(canvas->gameObject());
        if (reached) break;
    }
    return out;
}

bool isClose(const SceneObject& o) { return o.GetComponent<Button>() && o.name().find("Close") != std::string::npos; }

bool meets(const UiRect& a, const UiRect& b) {
    constexpr float kEdge = 1.0f;  // pixels
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kEdge &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kEdge;
}

bool straddles(const UiRect& r, const UiRect& panel) {
    constexpr float kEdge = 1.0f;  // pixels
    const bool meets = std::min(r.max.x, panel.max.x) - std::max(r.min.x, panel.min.x) > kEdge &&
                       std::min(r.max.y, panel.max.y) - std::max(r.min.y, panel.min.y) > kEdge;
    const bool inside = r.min.x >= panel.min.x - kEdge && r.min.y >= panel.min.y - kEdge && r.max.x <= panel.max.x + kEdge &&
                        r.max.y <= panel.max.y + kEdge;
    return meets && !inside;
}

// The home screen of a fresh install whose day's reward waits (its card is up), at one shape.
class HomeDialogs : public ::testing::TestWithParam<ScreenShape> {
protected:
    void SetUp() override {
        Device::reset();
        ASSERT_TRUE(startClockAt("2024-01-01 09:00"));
        Device::install(std::make_unique<RecordingLinks>());
        resetGameState();
        engine_ = std::make_unique<Engine>();
        EventSystem::of(*engine_).setScreenSize(GetParam().pixels);
        StartupOptions startup;
        startup.contentDir = GameScreens::content();
        startup.memoryStore = true;
        startup_ = std::make_unique<GameStartup>(*engine_, startup);
        engine_->scenes().loadNow("HomeScene");
        run(1);
    }
    void TearDown() override {
        if (engine_) engine_->applicationQuit();
        startup_.reset();
        engine_.reset();
        resetGameState();
        Device::reset();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += kStep) engine_->frame(kStep);
    }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<GameStartup> startup_;
};

TEST_P(HomeDialogs, EachDialogStandsAloneAndNothingUnderItCutsAcrossItsPanelOrShowsThrough) {
    const struct {
        const char* button;
        const char* dialog;
    } dialogs[] = {{"SettingBtn", "Setting_Can"}, {"InfoBtn", "Info_Can"},           {"RateBtn", "Rate_Can"},
                   {"ExitBtn", "Exit_Can"},       {"QuestsBtn", "QuestScreen"},       {"DailyBtn", "DailyRewardScreen"},
                   {"WheelBtn", "FortuneWheelScreen"}};
    ASSERT_TRUE(engine_->find("DailyXP_Canvas")) << "the day's card is up on the home screen";
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.dialog);
        ASSERT_TRUE(ui::press(d.button));
        run(1);  // past the panel's scale-in
        const SceneObject* dialog = engine_->find(d.dialog);
        ASSERT_TRUE(dialog);
        const SceneObject* panel = nullptr;
        for (const SceneObject* child : dialog->children())
            if (child->name() == "Panel") panel = child;
        ASSERT_TRUE(panel) << "a dialog draws its content on its Panel";
        const UiRect panelRect = screenRect(*panel);
        const Image* panelImage = panel->GetComponent<Image>();
        const bool opaque = panelImage && panelImage->color.a >= 0.99f;
        for (const SceneObject* o : drawnBefore(*engine_, *dialog)) {
            if (!o->activeInHierarchy()) continue;
            if (isClose(*o)) ADD_FAILURE() << pathOf(*o) << " closes a second dialog that stands beside " << d.dialog;
            if (!o->GetComponent<Text>() && !o->GetComponent<Button>()) continue;
            const UiRect r = screenRect(*o);
            if (straddles(r, panelRect)) ADD_FAILURE() << pathOf(*o) << " shows past the edge of " << d.dialog << "'s panel";
            else if (!opaque && meets(r, panelRect)) ADD_FAILURE() << pathOf(*o) << " shows through " << d.dialog << "'s panel";
        }
        engine_->find(d.dialog)->SetActive(false);
        run(0.2);
        EXPECT_TRUE(engine_->find("DailyXP_Canvas")) << "the day's card comes back when " << d.dialog << " closes";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeDialogs, ::testing::ValuesIn(screenShapes()), [](const auto& info) {
    std::string n = info.param.name;
    std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return n;
});

}  // namespace
}  // namespace tsim::test
