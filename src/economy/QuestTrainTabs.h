#pragma once
// The quest list shows one train's 17 quests at a time; a tab per train picks which.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class Image;
class SceneObject;

class QuestTrainTabs : public Behaviour {
    TSIM_TYPE(QuestTrainTabs, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> pages;  // one per train
    std::vector<Ref<Image>> tabs;         // the tab of each page, lit while it shows
    int shown = 1;                        // the train shown, 1..4

    void Start() override;
    void showTrain(int train);
};

}  // namespace tsim
