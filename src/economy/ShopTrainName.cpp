#include "economy/ShopTrainName.h"

#include "economy/Engine_UPGRADE.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "rules/TrainFigures.h"

namespace tsim {

TSIM_REGISTER(ShopTrainName);

void ShopTrainName::Update() {
    if (Text* label = gameObject().GetComponent<Text>()) label->text = rules::trainName(Engine_UPGRADE::TRAIN_INDEX);
}

}  // namespace tsim
