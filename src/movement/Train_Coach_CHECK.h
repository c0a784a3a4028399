#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

// Shows as many coach objects as the selected train owns, and puts the coaches back at their
// places behind the locomotive at each station (their spacing drifts while driving).
class Train_Coach_CHECK : public Behaviour {
    TSIM_TYPE(Train_Coach_CHECK, Behaviour)
public:
    static void describe(TypeInfo& t);

    static Ref<Train_Coach_CHECK> instance;

    std::vector<Ref<SceneObject>> Coach_Obj;      // at least 8
    std::vector<Ref<SceneObject>> Coach_POS_Obj;  // element i marks the place of Coach_Obj[i]

    void Start() override;
    // Moves coach i to its marker, for all eight; nothing when the eighth marker is empty.
    void Coach_POS_Reset();

    static constexpr int kCoachPlaces = 8;
};

}  // namespace tsim
