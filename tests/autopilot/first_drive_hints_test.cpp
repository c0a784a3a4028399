// The first drives of a new player, driven by the human driver from the screen: never two hints
// on screen at once, and the train never moves while a hint that froze the game is up.
#include <gtest/gtest.h>

#include <string>

#include "autopilot/DriveRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace tsim::test {
namespace {

struct HintPanel {
    const char* name;
    bool freezes;
};
const HintPanel kPanels[] = {
    {"StartTutorialPanel", false},        {"Hint_Break_Tutorial", true},  {"Hint_DragScreen_Tutorial", false},
    {"Hint_FirstRight", true},            {"Hint_LeftTurnAhead", false},  {"Hint_AITrainStart", true},
    {"Hint_Horn_Bonus_Tutorial", true},   {"Hint_Rain_Bonus_Tutorial", true}, {"Hint_Signal_Notify", false},
};

class FirstDriveHints : public ::testing::TestWithParam<int> {};

TEST_P(FirstDriveHints, ShowOneAtATimeAndTheTrainStandsUnderAFreezingOne) {
    DriveOptions o;
    o.level = GetParam();
    o.autopilot = true;
    o.mode = AutopilotMode::Human;
    o.freshPlayer = true;
    o.contentDir = std::string(TSIM_SOURCE_DIR) + "/content";
    o.maxSeconds = 900;
    int hintsSeen = 0, frozenFrames = 0;
    std::string before;
    Vec3 lastAt;
    bool frozenBefore = false;
    o.afterEachFrame = [&](Engine& engine) {
        std::string up;
        bool frozen = false;
        int count = 0;
        for (const HintPanel& p : kPanels) {
            if (!SceneObject::Find(p.name)) continue;
            ++count;
            up += std::string(up.empty() ? "" : ", ") + p.name;
            frozen = frozen || p.freezes;
        }
        EXPECT_LE(count, 1) << "on screen together: " << up;
        if (!up.empty() && up != before) ++hintsSeen;
        before = up;
        const SceneObject* loco = engine.find("PlayerTrain");
        ASSERT_NE(loco, nullptr);
        if (frozen) {
            ++frozenFrames;
            EXPECT_EQ(Time::timeScale(), 0.0f) << up;
            if (frozenBefore) EXPECT_EQ(loco->transform().position(), lastAt) << "the train moved under " << up;
        }
        frozenBefore = frozen;
        lastAt = loco->transform().position();
    };
    const DriveResult r = DriveRunner::run(o);
    EXPECT_EQ(r.outcome, "completed") << r.failReason;
    EXPECT_GE(hintsSeen, 3) << "the first drives show their hints";
    EXPECT_GT(frozenFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstDriveHints, ::testing::Values(0, 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tsim::test
