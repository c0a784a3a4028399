#pragma once
// The root of a reward screen (quests, daily reward, wheel): the menu's buttons open it and its
// own close button closes it.
#include "platform/core/Behaviour.h"

namespace tsim {

class RewardScreen : public Behaviour {
    TSIM_TYPE(RewardScreen, Behaviour)
public:
    static void describe(TypeInfo& t);

    void Open();
    void Close();
};

}  // namespace tsim
