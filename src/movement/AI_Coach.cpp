#include "movement/AI_Coach.h"

#include "movement/WaypointStep.h"
#include "platform/core/Transform.h"
#include "platform/core/SceneObject.h"

namespace tsim {

TSIM_REGISTER(AI_Coach);

void AI_Coach::describe(TypeInfo& t) {
    t.needed("path", &AI_Coach::path);
    t.field("isAIStart", &AI_Coach::isAIStart);
    t.field("Look_Obj", &AI_Coach::Look_Obj);
}

void AI_Coach::Update() {
    if (!isAIStart) return;
    stepAlongArray(*this, path, currentPoint, reachDistance, Look_Obj.get(), TurnSpeed, kPace);
}

}  // namespace tsim
