#pragma once
// The root of a reward screen (quests, daily reward, wheel): the menu's buttons open it and its
// own close button closes it. One reward dialog at a time: while it is open the dialogs it
// names in `replaces` (the home screen's daily card) are put away, and those that were showing
// come back when it closes, however it closes.
#include <vector>

#include "frontend/PutAway.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace tsim {

class SceneObject;

class RewardScreen : public Behaviour {
    TSIM_TYPE(RewardScreen, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> replaces;

    void Open();
    void Close();
    void OnEnable() override;
    void OnDisable() override;

private:
    PutAway putAway_;
};

}  // namespace tsim
