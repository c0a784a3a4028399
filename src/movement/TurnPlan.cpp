/*
 * Holds the fixed table of routes and answers two questions about it: which plan carries a given
 * text, and which waypoint array that plan picks for a set of turn flags. The table is built on
 * first use and stays unchanged afterwards, so the pointers and spans handed out remain good until
 * the program ends. Lookup and selection are separate steps: findTurnPlan yields the plan, and
 * select on that plan is a pure function of the flags passed in. No progress along the route is
 * kept here; the flags alone carry it.
 */
#include "movement/TurnPlan.h"

#include <initializer_list>

namespace tsim {
namespace {

using namespace turn;
using enum Branch;

// One row of a plan whose rows share a single tested set; plan() adds that set to turn it into a
// PlanState. Each bit in trueFlags must also be in the shared set, otherwise the masked comparison
// in matches can never be equal and the row is dead.
struct Step {
    TurnFlagSet trueFlags;
    Branch branch;
};

// A plan whose states all test the same set of flags.
TurnPlan plan(std::string_view text, TurnFlagSet checked, std::initializer_list<Step> steps, bool locomotiveOnly = false) {
    // The states start empty and are filled below; the text is only a view, which is fine for the
    // string literals in the table but would dangle for a temporary string.
    TurnPlan p{text, {}, locomotiveOnly};
    // Since each row tests the same mask, rows with different trueFlags exclude each other, and at
    // most one of them can match.
    for (const Step& s : steps) p.states.push_back(PlanState{checked, s.trueFlags, s.branch});
    return p;
}

// A plan whose states test different sets of flags.
TurnPlan planWithExactStates(std::string_view text, std::initializer_list<PlanState> states) {
    // Here each row brings its own mask, so two rows could match the same flags and the earlier
    // one would win. Such a plan is open to coaches as well, because locomotiveOnly is fixed to
    // false.
    return TurnPlan{text, std::vector<PlanState>(states), false};
}

// The last row of each plan leads to path, the array followed once the listed turns are taken. The
// plan "100" tests no flags at all: its mask is 0, flags & 0 equals None, and so it selects path
// whatever has been set.
const std::vector<TurnPlan>& table() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together. The vector must stay const: growing it would move the plans and break
    // pointers already returned by findTurnPlan.
    static const std::vector<TurnPlan> plans = {
        // "1L" switches on R1 (the junction is a right-hand one despite the name), unlike "1L_Turn".
        plan("1L", R1, {{None, firstLeftPath}, {R1, path}}),
        plan("100", None, {{None, path}}),
        plan("1L2L", L1 | L2, {{None, firstLeftPath}, {L1, secondLeftPath}, {L1 | L2, path}}),
        plan("1L2R", R1 | L1, {{None, firstRightPath}, {L1, firstLeftPath}, {R1 | L1, path}}),
        plan("1R2L", R1 | L1, {{None, firstRightPath}, {R1, firstLeftPath}, {R1 | L1, path}}),
        plan("1R2R", R1 | R2, {{None, firstRightPath}, {R1, secondRightPath}, {R1 | R2, path}}),
        plan("1L2L3L", L1 | L2 | L3,
             {{None, firstLeftPath}, {L1, secondLeftPath}, {L1 | L2, thirdLeftPath}, {L1 | L2 | L3, path}}),
        plan("1L2L3R", R1 | L1 | L2,
             {{None, firstLeftPath}, {L1, secondLeftPath}, {L1 | L2, firstRightPath}, {R1 | L1 | L2, path}}),
        plan("1L2R3L", R1 | L1 | L2,
             {{None, firstLeftPath}, {L1, firstRightPath}, {R1 | L1, secondLeftPath}, {R1 | L1 | L2, path}}),
        plan("1L2R3R", R1 | R2 | L1,
             {{None, firstLeftPath}, {L1, firstRightPath}, {R1 | L1, secondRightPath}, {R1 | R2 | L1, path}}),
        plan("1R2L3R", R1 | R2 | L1,
             {{None, firstRightPath}, {R1, firstLeftPath}, {R1 | L1, secondRightPath}, {R1 | R2 | L1, path}}),
        plan("1R2R3R", R1 | R2 | R3,
             {{None, firstRightPath}, {R1, secondRightPath}, {R1 | R2, thirdRightPath}, {R1 | R2 | R3, path}},
             /*locomotiveOnly=*/true),
        plan("1L2L3R4R", R1 | R2 | L1 | L2,
             {{None, firstLeftPath},
              {L1, secondLeftPath},
              {L1 | L2, firstRightPath},
              {R1 | L1 | L2, secondRightPath},
              {R1 | R2 | L1 | L2, path}}),
        plan("1L2R3L4L", R1 | L1 | L2 | L3,
             {{None, firstLeftPath},
              {L1, firstRightPath},
              {R1 | L1, secondLeftPath},
              {R1 | L1 | L2, thirdLeftPath},
              {R1 | L1 | L2 | L3, path}}),
        plan("1L2R3L4R", R1 | R2 | L1 | L2,
             {{None, firstLeftPath},
              {L1, firstRightPath},
              {R1 | L1, secondLeftPath},
              {R1 | L1 | L2, secondRightPath},
              {R1 | R2 | L1 | L2, path}}),
        plan("1L2R3R4R", R1 | R2 | R3 | R4 | L1,
             {{None, firstLeftPath},
              {L1, firstRightPath},
              {R1 | L1, secondRightPath},
              {R1 | R2 | L1, thirdRightPath},
              {R1 | R2 | R3 | L1, path}}),
        // Before the first junction R2 must be clear and L3 is not looked at; afterwards R2 is
        // not looked at and the left flags must be exactly those taken.
        planWithExactStates("1R2L3L4L", {{R1 | R2 | L1 | L2, None, firstRightPath},
                                         {R1 | L1 | L2 | L3, R1, firstLeftPath},
                                         {R1 | L1 | L2 | L3, R1 | L1, secondLeftPath},
                                         {R1 | L1 | L2 | L3, R1 | L1 | L2, thirdLeftPath},
                                         {R1 | L1 | L2 | L3, R1 | L1 | L2 | L3, path}}),
        // Each middle state follows the array of the junction that comes next, as the other plans
        // do; without them the train would halt at the first junction.
        plan("1R2L3R4L", R1 | R2 | L1 | L2,
             {{None, firstRightPath},
              {R1, firstLeftPath},
              {R1 | L1, secondRightPath},
              {R1 | R2 | L1, secondLeftPath},
              {R1 | R2 | L1 | L2, path}}),
        plan("1R2R3L4R", R1 | R2 | R3 | L1,
             {{None, firstRightPath},
              {R1, secondRightPath},
              {R1 | R2, firstLeftPath},
              {R1 | R2 | L1, thirdRightPath},
              {R1 | R2 | R3 | L1, path}},
             /*locomotiveOnly=*/true),
        plan("1R2R3R4R", R1 | R2 | R3 | R4,
             {{None, firstRightPath},
              {R1, secondRightPath},
              {R1 | R2, thirdRightPath},
              {R1 | R2 | R3, fourthRightPath},
              {R1 | R2 | R3 | R4, path}}),
        plan("1L2R3R4R5R", R1 | R2 | R3 | R4 | L1,
             {{None, firstLeftPath},
              {L1, firstRightPath},
              {R1 | L1, secondRightPath},
              {R1 | R2 | L1, thirdRightPath},
              {R1 | R2 | R3 | L1, fourthRightPath},
              {R1 | R2 | R3 | R4 | L1, path}}),
        plan("1R2R3L4L5R", R1 | R2 | R3 | L1 | L2,
             {{None, firstRightPath},
              {R1, secondRightPath},
              {R1 | R2, firstLeftPath},
              {R1 | R2 | L1, secondLeftPath},
              {R1 | R2 | L1 | L2, thirdRightPath},
              {R1 | R2 | R3 | L1 | L2, path}}),
        plan("1R2L3L4L5R6R", R1 | R2 | R3 | L1 | L2 | L3,
             {{None, firstRightPath},
              {R1, firstLeftPath},
              {R1 | L1, secondLeftPath},
              {R1 | L1 | L2, thirdLeftPath},
              {R1 | L1 | L2 | L3, secondRightPath},
              {R1 | R2 | L1 | L2 | L3, thirdRightPath},
              {R1 | R2 | R3 | L1 | L2 | L3, path}},
             /*locomotiveOnly=*/true),
        plan("1L2R_TURN", R1 | L1, {{None, firstLeftPath}, {L1, firstRightPath}, {R1 | L1, path}}),
        plan("1L_Turn", L1, {{None, firstLeftPath}, {L1, path}}),
        plan("1R_Turn", R1, {{None, firstRightPath}, {R1, path}}),
    };
    return plans;
}

}  // namespace

// With no default case, a compiler that checks switches over enums can report a Branch that was
// added without a name here.
const char* branchName(Branch b) {
    switch (b) {
        case path: return "path";
        case firstRightPath: return "firstRightPath";
        case firstLeftPath: return "firstLeftPath";
        case secondRightPath: return "secondRightPath";
        case secondLeftPath: return "secondLeftPath";
        case thirdLeftPath: return "thirdLeftPath";
        case thirdRightPath: return "thirdRightPath";
        case fourthRightPath: return "fourthRightPath";
    }
    // Reached only for a value outside the enum, such as one cast from a bad number; the caller
    // still gets a valid string.
    return "path";
}

// The first matching row wins. For "1L2R3L" the mask is R1 | L1 | L2, that is 1 + 16 + 32 = 49.
// Flags R1 | L1 = 17 give 17 & 49 = 17, the third row, so secondLeftPath. An R3 bit on top (21)
// changes nothing, since it is masked away. R1 alone equals no row, and the result is empty, which
// callers must handle.
std::optional<Branch> TurnPlan::select(TurnFlagSet flags) const {
    for (const PlanState& s : states)
        if (s.matches(flags)) return s.branch;
    return std::nullopt;
}

std::span<const TurnPlan> allTurnPlans() { return table(); }

// A linear search through a short table. The texts in it are all different, so the first hit is
// the only one; a duplicate added later would be hidden behind the earlier entry.
const TurnPlan* findTurnPlan(std::string_view text, FollowerKind kind) {
    for (const TurnPlan& p : table()) {
        if (p.text != text) continue;
        // A coach gets the same null for a locomotive-only plan as for an unknown text, so the
        // caller cannot tell the two cases apart.
        if (p.locomotiveOnly && kind == FollowerKind::Coach) return nullptr;
        return &p;
    }
    return nullptr;
}

}  // namespace tsim
