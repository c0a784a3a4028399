#pragma once
// The quest list shows one train's 17 quests at a time; a tab per train picks which. A train's
// page holds its quests in sheets (the page's children) of as many rows as fit with thumb-sized
// claims, one sheet shown at a time, turned by the arrows beside the tabs.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Image;
class SceneObject;
class Text;

class QuestTrainTabs : public Behaviour {
    TSIM_TYPE(QuestTrainTabs, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> pages;  // one per train
    std::vector<Ref<Image>> tabs;         // the tab of each page, lit while it shows
    Ref<Text> sheetLabel;                 // "2 / 3": which sheet of the page shows
    int shown = 1;                        // the train shown, 1..4
    int sheet = 0;                        // the sheet of that train's page shown, from 0

    void Start() override;
    void OnEnable() override;
    // Shows a train's page at the first sheet with a claim waiting (the first sheet if none).
    void showTrain(int train);
    void nextSheet();
    void previousSheet();
    int sheetCount() const;

private:
    SceneObject* page() const;
    void showSheet(int index);
};

}  // namespace tsim
