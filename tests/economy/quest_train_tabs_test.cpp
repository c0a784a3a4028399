// A train's quests are shown a sheet at a time: the screen opens on the sheet where a claim
// waits, the arrows go round the sheets, and the label says which sheet shows.
#include <gtest/gtest.h>

#include "economy/QuestTrainTabs.h"
#include "economy/RewardsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tsim::test {
namespace {

class QuestSheetsTest : public RewardsTest {
protected:
    // Two trains' pages of three sheets of two rows; `waiting` names a (train, sheet) whose
    // second row has a claim to take.
    QuestTrainTabs* tabs(int waitingTrain = 0, int waitingSheet = -1) {
        auto* t = world->add<QuestTrainTabs>("QuestScreen");
        for (int train = 1; train <= 2; ++train) {
            SceneObject* page = world->create("Page" + std::to_string(train));
            for (int s = 0; s < 3; ++s) {
                SceneObject* sheet = world->create("Sheet" + std::to_string(s + 1), page);
                for (int r = 0; r < 2; ++r) {
                    SceneObject* row = world->create("Quest" + std::to_string(r), sheet);
                    auto* claim = world->create("Claim", row)->AddComponent<Button>();
                    claim->interactable = train == waitingTrain && s == waitingSheet && r == 1;
                }
            }
            t->pages.push_back(page);
            t->tabs.push_back(world->create("Tab" + std::to_string(train))->AddComponent<Image>());
        }
        t->sheetLabel = world->create("SheetLabel")->AddComponent<Text>();
        return t;
    }
    static std::vector<bool> sheetsShown(const QuestTrainTabs& t, int train) {
        std::vector<bool> out;
        for (const SceneObject* s : t.pages[static_cast<size_t>(train - 1)]->children()) out.push_back(s->activeSelf());
        return out;
    }
};

TEST_F(QuestSheetsTest, APageOpensOnTheSheetWhereAClaimWaitsElseOnTheFirst) {
    QuestTrainTabs* t = tabs(2, 2);
    world->step();
    EXPECT_EQ(sheetsShown(*t, 1), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(t->sheetLabel->text, "1 / 3");
    t->showTrain(2);
    EXPECT_FALSE(t->pages[0]->activeSelf());
    EXPECT_EQ(sheetsShown(*t, 2), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(t->sheetLabel->text, "3 / 3");
}

TEST_F(QuestSheetsTest, TheArrowsGoRoundTheSheetsOfThePageShown) {
    QuestTrainTabs* t = tabs();
    world->step();
    const struct {
        void (QuestTrainTabs::*press)();
        const char* label;
    } steps[] = {
        {&QuestTrainTabs::nextSheet, "2 / 3"},     {&QuestTrainTabs::nextSheet, "3 / 3"},
        {&QuestTrainTabs::nextSheet, "1 / 3"},     {&QuestTrainTabs::previousSheet, "3 / 3"},
        {&QuestTrainTabs::previousSheet, "2 / 3"},
    };
    for (const auto& step : steps) {
        (t->*step.press)();
        EXPECT_EQ(t->sheetLabel->text, step.label);
        int shown = 0;
        for (bool on : sheetsShown(*t, 1)) shown += on ? 1 : 0;
        EXPECT_EQ(shown, 1) << "one sheet at a time";
    }
}

}  // namespace
}  // namespace tsim::test
