/*
 * Registers the marker type, which adds no behaviour of its own.
 */
#include "scenery/MovePoint.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(MovePoint);

}  // namespace tsim
