#include "scenery/SelectedTrainShown.h"

#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "scenery/TrainModel.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(SelectedTrainShown);

void SelectedTrainShown::describe(TypeInfo& t) { t.field("locomotive", &SelectedTrainShown::locomotive); }

// The locomotive's own TrainModel shows the selection it starts with.
void SelectedTrainShown::Start() { shown_ = PrefStore::GetInt(keys::SELECTED_TRAIN); }

void SelectedTrainShown::Update() {
    const int selected = PrefStore::GetInt(keys::SELECTED_TRAIN);
    if (selected == shown_) return;
    shown_ = selected;
    if (!locomotive) return;
    if (TrainModel* model = locomotive->GetComponent<TrainModel>()) model->Start();
}

}  // namespace tsim
