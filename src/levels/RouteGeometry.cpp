#include "levels/RouteGeometry.h"

#include <algorithm>
#include <cmath>

namespace tsim {

namespace {
// The siding bends away over this length, then runs straight.
constexpr float kSidingBendLength = 80;
}  // namespace

JunctionTurn RouteGeometry::turnFor(TurnFlagSet flag) {
    using namespace turn;
    if (flag == R1) return {flag, 'R', "FirstRight", "RightHandOn", "RightHandOff"};
    if (flag == R2) return {flag, 'R', "SecondRight", "RightHandOn", "RightHandOff"};
    if (flag == R3) return {flag, 'R', "ThirdRight", "RightHandOn", "RightHandOff"};
    if (flag == R4) return {flag, 'R', "FourthRight", "RightHandOn", "RightHandOff"};
    if (flag == L1) return {flag, 'L', "FirstLeft", "LeftHandOn", "LeftHandOff"};
    if (flag == L2) return {flag, 'L', "SecondLeft", "LeftHandOn", "LeftHandOff"};
    if (flag == L3) return {flag, 'L', "ThirdLeft", "LeftHandOn", "LeftHandOff"};
    return {};
}

RouteGeometry::RouteGeometry(const Route& route) : main_(route.line()) {
    spacing_ = std::max(route.waypointSpacing, 1.0f);
    count_ = static_cast<int>(std::floor(main_.length() / spacing_)) + 1;

    // Only plans that the coaches know too can be laid: a coach with an unknown plan never moves.
    plan_ = findTurnPlan(route.turnPlan, FollowerKind::Coach);
    if (plan_) {
        const auto& states = plan_->states;
        for (size_t k = 0; k < states.size(); ++k) {
            const bool last = k + 1 == states.size();
            arrays_.push_back(PlanArray{states[k].branch, last ? -1 : static_cast<int>(k)});
            if (!last) turns_.push_back(turnFor(states[k + 1].trueFlags & static_cast<TurnFlagSet>(~states[k].trueFlags)));
        }
    }

    for (const RouteJunction& j : route.junctions) {
        // The main line takes the turn's side after the junction; the siding bends the other way.
        const float away = (j.side == 'R' ? -1.0f : 1.0f) * std::abs(j.sidingBend) * math::kPi / 180.0f;
        std::vector<TrackLine::Piece> pieces;
        pieces.push_back({kSidingBendLength, away / kSidingBendLength});
        pieces.push_back({std::max(j.sidingLength - kSidingBendLength, 1.0f), 0});
        sidings_.push_back(Siding{j.at, j.side, TrackLine(main_.pointAt(j.at), main_.headingAt(j.at), pieces)});
    }
}

int RouteGeometry::waypointAhead(float s) const {
    const int i = static_cast<int>(std::floor(s / spacing_)) + 1;
    return std::clamp(i, 0, count_);
}

const Siding* RouteGeometry::sidingOf(const PlanArray& array) const {
    if (array.leavesAt < 0 || array.leavesAt >= static_cast<int>(sidings_.size())) return nullptr;
    return &sidings_[static_cast<size_t>(array.leavesAt)];
}

Vec3 RouteGeometry::pointOn(const PlanArray& array, float s) const {
    const Siding* siding = sidingOf(array);
    if (!siding || s <= siding->junctionAt) return main_.pointAt(s);
    // Past the end of the siding the array stands at its buffer stop.
    return siding->line.pointAt(std::min(s - siding->junctionAt, siding->line.length()));
}

Vec3 RouteGeometry::directionOn(const PlanArray& array, float s) const {
    const Siding* siding = sidingOf(array);
    if (!siding || s <= siding->junctionAt) return main_.directionAt(s);
    return siding->line.directionAt(s - siding->junctionAt);
}

}  // namespace tsim
