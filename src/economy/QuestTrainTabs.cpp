#include "economy/QuestTrainTabs.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tsim {

TSIM_REGISTER(QuestTrainTabs);

namespace {
constexpr Color kLit{0.98f, 0.75f, 0.2f, 1};
constexpr Color kUnlit{0.28f, 0.34f, 0.45f, 1};

// A sheet with a claim the player can take now.
bool claimWaits(const SceneObject& sheet) {
    for (const SceneObject* row : sheet.children())
        if (const SceneObject* claim = row->findChild("Claim"))
            if (const Button* b = claim->GetComponent<Button>(); b && b->interactable) return true;
    return false;
}
}  // namespace

void QuestTrainTabs::describe(TypeInfo& t) {
    t.field("pages", &QuestTrainTabs::pages);
    t.field("tabs", &QuestTrainTabs::tabs);
    t.field("sheetLabel", &QuestTrainTabs::sheetLabel);
    t.field("shown", &QuestTrainTabs::shown);
    t.method("showTrain", &QuestTrainTabs::showTrain);
    t.method("nextSheet", &QuestTrainTabs::nextSheet);
    t.method("previousSheet", &QuestTrainTabs::previousSheet);
}

void QuestTrainTabs::Start() { showTrain(shown); }

// Each opening of the screen looks again for the sheet where a claim waits.
void QuestTrainTabs::OnEnable() { showTrain(shown); }

SceneObject* QuestTrainTabs::page() const {
    const size_t i = static_cast<size_t>(shown - 1);
    return i < pages.size() ? pages[i].get() : nullptr;
}

int QuestTrainTabs::sheetCount() const {
    const SceneObject* p = page();
    return p ? static_cast<int>(p->children().size()) : 0;
}

void QuestTrainTabs::showTrain(int train) {
    if (train < 1 || train > static_cast<int>(pages.size())) return;
    shown = train;
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) + 1 == train);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->color = static_cast<int>(i) + 1 == train ? kLit : kUnlit;
    int first = 0;
    if (const SceneObject* p = page())
        for (size_t s = 0; s < p->children().size(); ++s)
            if (claimWaits(*p->children()[s])) {
                first = static_cast<int>(s);
                break;
            }
    showSheet(first);
}

// The arrows go round: past the last sheet is the first.
void QuestTrainTabs::nextSheet() { showSheet(sheet + 1); }
void QuestTrainTabs::previousSheet() { showSheet(sheet - 1); }

void QuestTrainTabs::showSheet(int index) {
    const int n = sheetCount();
    if (n == 0) return;
    sheet = ((index % n) + n) % n;
    const SceneObject* p = page();
    for (int s = 0; s < n; ++s) p->children()[static_cast<size_t>(s)]->SetActive(s == sheet);
    if (sheetLabel) sheetLabel->text = std::to_string(sheet + 1) + " / " + std::to_string(n);
}

}  // namespace tsim
