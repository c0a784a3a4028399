/*
 * Schedules the delayed removal once, at start, without an Update timer.
 */
#include "scenery/destroy_delay.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(destroy_delay);

void destroy_delay::Start() { Destroy(&gameObject(), kSeconds); }

}  // namespace tsim
