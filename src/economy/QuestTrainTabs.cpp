/*
 * Shows one page and lights its tab, switching the others off; Start applies the preset train
 * through the same path as a press.
 */
#include "economy/QuestTrainTabs.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace tsim {

TSIM_REGISTER(QuestTrainTabs);

namespace {
constexpr Color kLit{0.98f, 0.75f, 0.2f, 1};
constexpr Color kUnlit{0.28f, 0.34f, 0.45f, 1};
}  // namespace

void QuestTrainTabs::describe(TypeInfo& t) {
    t.field("pages", &QuestTrainTabs::pages);
    t.field("tabs", &QuestTrainTabs::tabs);
    t.field("shown", &QuestTrainTabs::shown);
    t.method("showTrain", &QuestTrainTabs::showTrain);
}

void QuestTrainTabs::Start() { showTrain(shown); }

void QuestTrainTabs::showTrain(int train) {
    // Trains count from 1, entries from 0: train 2 is entry 1. With four pages, 0 and 5 change
    // nothing.
    if (train < 1 || train > static_cast<int>(pages.size())) return;
    shown = train;
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) + 1 == train);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->color = static_cast<int>(i) + 1 == train ? kLit : kUnlit;
}

}  // namespace tsim
