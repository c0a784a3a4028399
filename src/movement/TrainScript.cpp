#include "movement/TrainScript.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(TrainScript);

int TrainScript::SavePoint = 0;

}  // namespace tsim
