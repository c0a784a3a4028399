/*
 * Defines the pure virtual destructor, which derived destructors still call.
 */
#include "platform/ui/PointerHandler.h"

#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(PointerHandler);

PointerHandler::~PointerHandler() = default;

}  // namespace tsim
