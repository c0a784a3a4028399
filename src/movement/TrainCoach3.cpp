/*
 * Registers the TrainCoach3 type and adds no logic of its own.
 */
#include "movement/TrainCoach3.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(TrainCoach3);

}  // namespace tsim
