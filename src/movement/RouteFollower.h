#pragma once
// The follower shared by the locomotive and its coaches: every frame it picks the waypoint
// array that the turn plan and the turn flags select, moves toward element `currentPoint` of it
// at the train's speed, and plays its own running sound. The locomotive and the coaches differ
// only in their reach distances and in the plans they know (see kind()).
#include <string>
#include <vector>

#include "movement/TurnPlan.h"
#include "platform/core/Behaviour.h"

namespace tsim {

class AudioSource;
struct ReachTable;
class Transform;

class RouteFollower : public Behaviour {
    TSIM_TYPE(RouteFollower, Behaviour)
public:
    // The concrete followers list the fields (describeFollower) so that each keeps the field
    // order the scenes use, with or without `currentPoint`.
    static void describe(TypeInfo&) {}

    // Set in the scene.
    Ref<AudioSource> trainSound;
    std::string totalTurns;  // the turn plan of the level
    std::vector<Ref<Transform>> path;  // the whole route; its length bounds the index for every array
    std::vector<Ref<Transform>> firstRightPath;
    std::vector<Ref<Transform>> firstLeftPath;
    std::vector<Ref<Transform>> secondRightPath;
    std::vector<Ref<Transform>> secondLeftPath;
    std::vector<Ref<Transform>> thirdLeftPath;
    std::vector<Ref<Transform>> thirdRightPath;
    std::vector<Ref<Transform>> fourthRightPath;
    int currentPoint = 0;  // one index shared by all eight arrays
    // Working state, not set by the scene.
    float reachDistance = 3;
    bool isSoundOn = false;
    // Set in the scene, may be empty: a spare object used as a heading probe for smooth turning.
    Ref<Transform> Look_Obj;
    float TurnSpeed = 3;  // not set by the scene

    void Start() override;
    void Update() override;

    virtual FollowerKind kind() const = 0;
    const std::vector<Ref<Transform>>& waypoints(Branch b) const;

protected:
    static void describeFollower(TypeInfo& t, bool currentPointSetInScene);

private:
    // Moves the index to the saved position of a resumed drive once the station restore has run.
    Routine waitForSavePoint();
    const ReachTable& reachTable() const;
    void updateRunningSound(int speed);
    void followRoute(int speed);
    const TurnPlan* turnPlan();

    // The plan found for the text `totalTurns` had when last looked up (the table is fixed).
    std::string planText_;
    const TurnPlan* plan_ = nullptr;
    bool planLooked_ = false;
};

}  // namespace tsim
