#pragma once
// Another vehicle on the line (a train, a boat, a plane): it follows one waypoint array at a
// fixed pace once a track trigger starts it, drives its coaches, and may govern a signal whose
// head blinks and whose lamps turn green once the vehicle has cleared the section.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tsim {

class Transform;

class AITrainScript : public Behaviour {
    TSIM_TYPE(AITrainScript, Behaviour)
public:
    static void describe(TypeInfo& t);

    std::vector<Ref<Transform>> path;
    Ref<SceneObject> redLight;    // may be empty
    Ref<SceneObject> greenLight;  // may be empty
    bool isAITrainStart = false;
    int currentPoint = 0;         // not set by the scene
    float reachDistance = 7;      // not set by the scene
    Ref<Transform> Look_Obj;      // may be empty
    float TurnSpeed = 3;          // not set by the scene
    std::vector<Ref<SceneObject>> Coach;  // each carries an AI_Coach
    Ref<SceneObject> Signal_Obj;  // may be empty: a signal head whose first material blinks
    std::vector<std::string> mats;  // not set by the scene: working copy of the head's materials
    // 0: first half of each blink; 1: second half until the section is clear; 2: afterwards.
    std::vector<std::string> Sig_NEW_Matirial;
    int signal_index = 1;         // not set by the scene

    // Pace in scene units per second, by the length of the array: vehicles with few waypoints
    // (a plane or boat crossing the view) cover them quickly.
    static constexpr float kShortRunPace = 75, kLongRunPace = 35;
    static constexpr size_t kShortRunWaypoints = 4;

    void Start() override;
    void Update() override;

    // The section ahead of the player's train is clear: the signal turns green.
    void signalOnForUserTrain();

private:
    void startSignalBlink();
    Routine waitForSignalBlink();
    void showSignalMaterial(int index);
    void setCoachesRunning(bool running);
};

}  // namespace tsim
