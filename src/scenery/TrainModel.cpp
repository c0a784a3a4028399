#include "scenery/TrainModel.h"

#include "platform/core/SceneError.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(TrainModel);

void TrainModel::describe(TypeInfo& t) { t.field("models", &TrainModel::models); }

void TrainModel::Start() {
    int n = PrefStore::GetInt(keys::SELECTED_TRAIN);
    if (n == 0) n = 1;
    // A saved train beyond the models shows the first and is reported as a scene error.
    const bool known = n >= 1 && static_cast<size_t>(n) <= models.size();
    const int shown = known ? n - 1 : 0;
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i]) models[i]->SetActive(static_cast<int>(i) == shown);
    if (!known) at(models, n - 1, *this, "models");
}

}  // namespace tsim
