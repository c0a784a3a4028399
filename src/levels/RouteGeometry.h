#pragma once
// The shapes a route's followers run on: the main line, and for each junction the siding that a
// train runs onto when the turn is missed. A waypoint array of the turn plan is the main line up
// to the junction where it leaves it (the one whose turn the plan takes next in that state) and
// that junction's siding after it; `path` never leaves the main line.
#include <optional>
#include <vector>

#include "levels/Route.h"
#include "levels/TrackLine.h"
#include "movement/TurnPlan.h"

namespace tsim {

struct Siding {
    float junctionAt = 0;
    char side = 'R';
    TrackLine line;  // starts at the junction, along the main line's heading there
};

// One array of the plan: which junction it leaves the main line at (-1: never).
struct PlanArray {
    Branch branch = Branch::path;
    int leavesAt = -1;
};

// The turn a junction asks for: the flag the plan sets there and the trigger names that go with it.
struct JunctionTurn {
    TurnFlagSet flag = 0;
    char side = 'R';
    const char* window = "";     // the window trigger's name: "FirstRight", "SecondLeft", ...
    const char* handOn = "";     // "RightHandOn" / "LeftHandOn"
    const char* handOff = "";
};

class RouteGeometry {
public:
    explicit RouteGeometry(const Route& route);

    const TrackLine& main() const { return main_; }
    const std::vector<Siding>& sidings() const { return sidings_; }

    // The plan's arrays in the order the turns are taken; empty when the plan is unknown.
    const std::vector<PlanArray>& arrays() const { return arrays_; }
    // The turns of the plan, one per junction in route order.
    const std::vector<JunctionTurn>& turns() const { return turns_; }
    const TurnPlan* plan() const { return plan_; }

    // A place of an array `s` metres from the start of the line.
    Vec3 pointOn(const PlanArray& array, float s) const;
    Vec3 directionOn(const PlanArray& array, float s) const;

    // Waypoints sit every `spacing` metres from the start of the line: waypoint i at i × spacing.
    float spacing() const { return spacing_; }
    int waypointCount() const { return count_; }
    float waypointAt(int i) const { return static_cast<float>(i) * spacing_; }
    // The first waypoint strictly ahead of a place: where a train standing there heads next.
    int waypointAhead(float s) const;

    // Turn-flag name pieces for a single flag; null names for anything else.
    static JunctionTurn turnFor(TurnFlagSet flag);

    // The siding an array runs onto; null when it never leaves the main line (or the route
    // has no junction for that turn).
    const Siding* sidingOf(const PlanArray& array) const;

private:
    TrackLine main_;
    std::vector<Siding> sidings_;
    std::vector<PlanArray> arrays_;
    std::vector<JunctionTurn> turns_;
    const TurnPlan* plan_ = nullptr;
    float spacing_ = 10;
    int count_ = 0;
};

}  // namespace tsim
