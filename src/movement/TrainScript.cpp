/*
 * Registers the locomotive type, whose movement and sound come from RouteFollower.
 */
#include "movement/TrainScript.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(TrainScript);

}  // namespace tsim
