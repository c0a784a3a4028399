#pragma once
// Keeps a locomotive showing the selected train while its scene stays loaded: the shop changes
// the selection in front of the home screen's train, which would otherwise stay the one the
// scene loaded with.
#include "platform/core/Behaviour.h"

namespace tsim {

class SelectedTrainShown : public Behaviour {
    TSIM_TYPE(SelectedTrainShown, Behaviour)
public:
    static void describe(TypeInfo& t);

    Ref<SceneObject> locomotive;  // holds the TrainModel

    void Start() override;
    void Update() override;

private:
    int shown_ = 0;
};

}  // namespace tsim
