#include "movement/RouteFollower.h"

#include "movement/ReachTable.h"
#include "movement/TrainScript.h"
#include "movement/TurnRules.h"
#include "movement/WaypointStep.h"
#include "platform/core/SceneError.h"
#include "platform/core/Transform.h"
#include "platform/media/AudioSource.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Time.h"
#include "rules/Throttle.h"
#include "state/GameManager.h"
#include "state/PrefKeys.h"

namespace tsim {

TSIM_REGISTER(RouteFollower);

void RouteFollower::describeFollower(TypeInfo& t, bool currentPointSetInScene) {
    t.field("trainSound", &RouteFollower::trainSound);
    t.field("totalTurns", &RouteFollower::totalTurns);
    t.needed("path", &RouteFollower::path);
    t.needed("firstRightPath", &RouteFollower::firstRightPath);
    t.needed("firstLeftPath", &RouteFollower::firstLeftPath);
    t.needed("secondRightPath", &RouteFollower::secondRightPath);
    t.needed("secondLeftPath", &RouteFollower::secondLeftPath);
    t.needed("thirdLeftPath", &RouteFollower::thirdLeftPath);
    t.needed("thirdRightPath", &RouteFollower::thirdRightPath);
    t.needed("fourthRightPath", &RouteFollower::fourthRightPath);
    if (currentPointSetInScene) t.field("currentPoint", &RouteFollower::currentPoint);
    t.field("Look_Obj", &RouteFollower::Look_Obj);
}

const std::vector<Ref<Transform>>& RouteFollower::waypoints(Branch b) const {
    switch (b) {
        case Branch::path: return path;
        case Branch::firstRightPath: return firstRightPath;
        case Branch::firstLeftPath: return firstLeftPath;
        case Branch::secondRightPath: return secondRightPath;
        case Branch::secondLeftPath: return secondLeftPath;
        case Branch::thirdLeftPath: return thirdLeftPath;
        case Branch::thirdRightPath: return thirdRightPath;
        case Branch::fourthRightPath: return fourthRightPath;
    }
    // A value not listed above falls back to the main route.
    return path;
}

const ReachTable& RouteFollower::reachTable() const {
    return kind() == FollowerKind::Locomotive ? ReachTable::locomotive() : ReachTable::coach();
}

void RouteFollower::Start() { StartRoutine("waitForSavePoint", waitForSavePoint()); }

Routine RouteFollower::waitForSavePoint() {
    co_await WaitSeconds(1);
    // Replaces any progress made in the first second as well as an index set in the scene.
    currentPoint = TrainScript::SavePoint;
}

void RouteFollower::Update() {
    const int speed = GameManager::speed;
    reachDistance = reachTable().at(speed, GameManager::levelNo);
    // Runs before the game-over return because it is also what stops the sound when the game ends.
    updateRunningSound(speed);
    if (GameManager::isGameOver) return;
    followRoute(speed);
}

void RouteFollower::updateRunningSound(int speed) {
    // Pitch rises linearly up to speed 50 and then stays at 1: speed 25 gives 0.5, speed 80 gives
    // 1.
    if (trainSound) trainSound->setPitch(speed > 50 ? 1.0f : static_cast<float>(speed) / 50.0f);
    if (GameManager::isGameOver || PrefStore::GetInt(keys::SoundOnOff) == 1) {
        if (trainSound) trainSound->Stop();
        // Clearing the flag lets the sound start again once it is allowed and the speed is at
        // least 1; while the flag is set, Play is not repeated every frame.
        isSoundOn = false;
    } else if (speed >= 1 && !isSoundOn) {
        if (trainSound) trainSound->Play();
        isSoundOn = true;
    }
    // Otherwise unchanged: a train at a standstill keeps its sound, at pitch 0.
}

const TurnPlan* RouteFollower::turnPlan() {
    // A null plan is remembered too. planLooked_ tells a lookup that found nothing from one not
    // yet made, so an unknown text is not searched for again every frame.
    if (!planLooked_ || planText_ != totalTurns) {
        plan_ = findTurnPlan(totalTurns, kind());
        planText_ = totalTurns;
        planLooked_ = true;
    }
    return plan_;
}

void RouteFollower::followRoute(int speed) {
    const TurnPlan* plan = turnPlan();
    if (!plan) return;
    // The main route's length is the limit even while a branch array is being followed.
    if (currentPoint >= static_cast<int>(path.size())) return;  // end of the route: stand for good
    const auto branch = plan->select(TurnRules::currentFlags());
    if (!branch) {
        // No array for these flags: stand, while the index runs on as if each waypoint were reached.
        ++currentPoint;
        return;
    }
    const char* field = branchName(*branch);
    // A change of flags swaps the array but keeps the index: at currentPoint 12 the next target is
    // element 12 of the new branch, so the arrays must line up by index.
    const Transform& waypoint = require(at(waypoints(*branch), currentPoint, *this, field), *this, field);
    const WaypointStep step{rules::metresCovered(Time::deltaTime(), speed), TurnSpeed, speed > 0};
    // The reach test uses the distance before this frame's move: a waypoint that the move brings
    // within reach counts as reached in the next frame.
    const float before = stepTowardWaypoint(transform(), Look_Obj.get(), waypoint, step);
    // At most one waypoint is passed per frame, however many lie within reach.
    if (before <= reachDistance) ++currentPoint;
}

}  // namespace tsim
