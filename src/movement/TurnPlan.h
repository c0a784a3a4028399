#pragma once
// Turn plans: a route's junction sequence ("1L2R3L") and, for each combination of turn flags
// taken so far, the waypoint array the train follows. The plans are one data table in
// TurnPlan.cpp; this header only says how a plan is matched.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tsim {

// The turn flags of the game state as bits, so a plan state is a pair of small masks.
using TurnFlagSet = std::uint8_t;
namespace turn {
constexpr TurnFlagSet R1 = 1 << 0;  // isFirstRightTurn
constexpr TurnFlagSet R2 = 1 << 1;  // isSecondRightTurn
constexpr TurnFlagSet R3 = 1 << 2;  // isThridRightTurn
constexpr TurnFlagSet R4 = 1 << 3;  // isFourthRightTurn
constexpr TurnFlagSet L1 = 1 << 4;  // isFirstLeftTurn
constexpr TurnFlagSet L2 = 1 << 5;  // isSecondLeftTurn
constexpr TurnFlagSet L3 = 1 << 6;  // isThirdLeftTurn
constexpr TurnFlagSet None = 0;
}  // namespace turn

// The eight waypoint arrays a follower carries, named as its fields.
enum class Branch : std::uint8_t {
    path,
    firstRightPath,
    firstLeftPath,
    secondRightPath,
    secondLeftPath,
    thirdLeftPath,
    thirdRightPath,
    fourthRightPath,
};
const char* branchName(Branch b);

// The flags a state tests, and which of them must be true; every other tested flag must be false.
struct PlanState {
    TurnFlagSet checked;
    TurnFlagSet trueFlags;
    Branch branch;

    bool matches(TurnFlagSet flags) const { return (flags & checked) == trueFlags; }
};

struct TurnPlan {
    std::string_view text;
    std::vector<PlanState> states;  // in the order the flags are set along the route
    bool locomotiveOnly = false;    // the coach followers do not know this plan

    // The array the flags select, or none when no state matches.
    std::optional<Branch> select(TurnFlagSet flags) const;
};

enum class FollowerKind { Locomotive, Coach };

// Every plan, in table order.
std::span<const TurnPlan> allTurnPlans();
// Exact, case-sensitive match among the plans this kind of follower knows; null when none.
const TurnPlan* findTurnPlan(std::string_view text, FollowerKind kind);

}  // namespace tsim
