/*
 * Registers the coach type, whose route following and sound come from RouteFollower.
 */
#include "movement/TrainCoach1.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(TrainCoach1);

}  // namespace tsim
