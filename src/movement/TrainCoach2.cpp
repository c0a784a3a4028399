/*
 * Registers the TrainCoach2 type and adds no logic of its own.
 */
#include "movement/TrainCoach2.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(TrainCoach2);

}  // namespace tsim
