/*
 * Writes the minimum into GameManager::speedLimit_Min when an object named exactly "Train" enters;
 * leaving the trigger restores nothing, so the value stays until something else writes it.
 */
#include "driving/Min_SpeedLimit.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "state/GameManager.h"

namespace tsim {

TSIM_REGISTER(Min_SpeedLimit);

void Min_SpeedLimit::describe(TypeInfo& t) { t.field("Min_Speed_Limit", &Min_SpeedLimit::Min_Speed_Limit); }

void Min_SpeedLimit::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name() == "Train") GameManager::speedLimit_Min = Min_Speed_Limit;
}

}  // namespace tsim
