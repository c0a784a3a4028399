#pragma once
// Shows the locomotive body of the selected train ("SELECTED_TRAIN", model n - 1) and hides the
// others, so the train driven is the one on its card in the shop.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class TrainModel : public Behaviour {
    TSIM_TYPE(TrainModel, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<SceneObject>> models;  // one per train, in the shop's order

    void Start() override;
};

}  // namespace tsim
