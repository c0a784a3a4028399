#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Transform;

// A coach of another vehicle on the line. It never looks at the drive itself: its vehicle
// starts and stops it through isAIStart.
class AI_Coach : public Behaviour {
    TSIM_TYPE(AI_Coach, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<Transform>> path;
    bool isAIStart = false;
    int currentPoint = 0;       // not set by the scene
    float reachDistance = 7;    // not set by the scene
    Ref<Transform> Look_Obj;    // may be empty
    float TurnSpeed = 3;        // not set by the scene

    static constexpr float kPace = 35;  // scene units per second

    void Update() override;
};

}  // namespace tsim
