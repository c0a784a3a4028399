#pragma once
// The driver's picture of the line, read from the scene once the level has loaded: the
// locomotive and the waypoint arrays it can follow, and the things along each array that a
// driver plans with (stop zones, signals, speed boards, minimum-speed triggers), as metres
// along that array. Which array the locomotive follows is read every frame from its turn plan
// and the turn flags, as the follower itself picks it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "movement/TurnPlan.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tsim {

class Engine;
class RouteFollower;
class SceneObject;

struct LineThing {
    enum class Kind { StopZone, Signal, SpeedBoard, MinimumSpeed };
    Kind kind;
    float at = 0;       // metres along the array
    float length = 0;   // stop zones: the zone's length
    int value = 0;      // speed boards and minimum speeds: the speed
    Ref<SceneObject> object;   // the trigger
    Ref<SceneObject> greenLamp;  // signals: lit when the way is clear
    int index = 0;      // stop zones: 0 for the first zone met along the array, 1 for the next...
};

class TrackView {
public:
    // Null until the scene has a locomotive with a route follower.
    static std::optional<TrackView> read(Engine& engine);

    RouteFollower& locomotive() const { return *loco_.get(); }
    bool valid() const { return static_cast<bool>(loco_); }

    // The array the locomotive follows now (none when its flags match no state).
    std::optional<Branch> currentBranch() const;
    // Where the locomotive is along that array, in metres.
    float position();
    const std::vector<LineThing>& things(Branch branch);
    const std::vector<LineThing>& thingsAhead();  // along the current array

    // The turn flags the plan sets, in the order the junctions come.
    const std::vector<TurnFlagSet>& turnOrder() const { return turnOrder_; }

private:
    struct ArrayShape {
        std::vector<Vec3> points;
        std::vector<float> along;  // metres from waypoint 0
        std::vector<LineThing> things;
        bool thingsRead = false;
    };
    TrackView() = default;
    ArrayShape& shape(Branch branch);
    std::optional<float> project(const ArrayShape& shape, const Vec3& p, float maxAcross) const;
    void readThings(ArrayShape& shape);

    Engine* engine_ = nullptr;
    Ref<RouteFollower> loco_;
    const TurnPlan* plan_ = nullptr;
    std::vector<TurnFlagSet> turnOrder_;
    std::map<Branch, ArrayShape> shapes_;
    std::vector<LineThing> none_;
};

}  // namespace tsim
