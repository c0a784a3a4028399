/*
 * Checks which path array a turn plan selects for a set of taken-turn flags, and how far a
 * locomotive or coach reaches at a given speed and level. The expected plans are kept as text and
 * parsed here, so they share no data with the table they verify. For each row the test looks up
 * the plan, walks through the flag combinations and compares the selected array's name with the
 * parsed state. The plan whose conditions do not fit the text form and the reach thresholds have
 * case tables of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "movement/ReachTable.h"
#include "movement/TurnPlan.h"

namespace tsim {
namespace {

using namespace turn;

// The plans written out as the level designers read them, independent of the code's table:
// the flags a plan checks, then "true flags: array" for each state.
struct PlanRow {
    // The exact plan name, passed unchanged to findTurnPlan.
    const char* text;
    // Flags that can alter the result. A combination of these that is missing from states must
    // select nothing, while flags outside the list must make no difference.
    const char* checked;
    const char* states;
};

// In "1L2R" no flags give firstLeftPath, L1 gives firstRightPath and R1 with L1 gives path; R1
// alone is not listed, so it must select nothing. A flag may also be checked without appearing in
// a state: in "1L2R3R4R" R4 is checked but never listed, so setting it must always select nothing.
const PlanRow kPlans[] = {
    {"1L", "R1", "-:firstLeftPath; R1:path"},
    {"100", "", "-:path"},
    {"1L2L", "L1 L2", "-:firstLeftPath; L1:secondLeftPath; L1 L2:path"},
    {"1L2R", "R1 L1", "-:firstRightPath; L1:firstLeftPath; R1 L1:path"},
    {"1R2L", "R1 L1", "-:firstRightPath; R1:firstLeftPath; R1 L1:path"},
    {"1R2R", "R1 R2", "-:firstRightPath; R1:secondRightPath; R1 R2:path"},
    {"1L2L3L", "L1 L2 L3", "-:firstLeftPath; L1:secondLeftPath; L1 L2:thirdLeftPath; L1 L2 L3:path"},
    {"1L2L3R", "R1 L1 L2", "-:firstLeftPath; L1:secondLeftPath; L1 L2:firstRightPath; R1 L1 L2:path"},
    {"1L2R3L", "R1 L1 L2", "-:firstLeftPath; L1:firstRightPath; R1 L1:secondLeftPath; R1 L1 L2:path"},
    {"1L2R3R", "R1 R2 L1", "-:firstLeftPath; L1:firstRightPath; R1 L1:secondRightPath; R1 R2 L1:path"},
    {"1R2L3R", "R1 R2 L1", "-:firstRightPath; R1:firstLeftPath; R1 L1:secondRightPath; R1 R2 L1:path"},
    {"1R2R3R", "R1 R2 R3", "-:firstRightPath; R1:secondRightPath; R1 R2:thirdRightPath; R1 R2 R3:path"},
    {"1L2L3R4R", "R1 R2 L1 L2",
     "-:firstLeftPath; L1:secondLeftPath; L1 L2:firstRightPath; R1 L1 L2:secondRightPath; R1 R2 L1 L2:path"},
    {"1L2R3L4L", "R1 L1 L2 L3",
     "-:firstLeftPath; L1:firstRightPath; R1 L1:secondLeftPath; R1 L1 L2:thirdLeftPath; R1 L1 L2 L3:path"},
    {"1L2R3L4R", "R1 R2 L1 L2",
     "-:firstLeftPath; L1:firstRightPath; R1 L1:secondLeftPath; R1 L1 L2:secondRightPath; R1 R2 L1 L2:path"},
    {"1L2R3R4R", "R1 R2 R3 R4 L1",
     "-:firstLeftPath; L1:firstRightPath; R1 L1:secondRightPath; R1 R2 L1:thirdRightPath; R1 R2 R3 L1:path"},
    // Middle states chosen by us: each follows the array of the next junction.
    {"1R2L3R4L", "R1 R2 L1 L2",
     "-:firstRightPath; R1:firstLeftPath; R1 L1:secondRightPath; R1 R2 L1:secondLeftPath; R1 R2 L1 L2:path"},
    {"1R2R3L4R", "R1 R2 R3 L1",
     "-:firstRightPath; R1:secondRightPath; R1 R2:firstLeftPath; R1 R2 L1:thirdRightPath; R1 R2 R3 L1:path"},
    {"1R2R3R4R", "R1 R2 R3 R4",
     "-:firstRightPath; R1:secondRightPath; R1 R2:thirdRightPath; R1 R2 R3:fourthRightPath; R1 R2 R3 R4:path"},
    {"1L2R3R4R5R", "R1 R2 R3 R4 L1",
     "-:firstLeftPath; L1:firstRightPath; R1 L1:secondRightPath; R1 R2 L1:thirdRightPath; "
     "R1 R2 R3 L1:fourthRightPath; R1 R2 R3 R4 L1:path"},
    {"1R2R3L4L5R", "R1 R2 R3 L1 L2",
     "-:firstRightPath; R1:secondRightPath; R1 R2:firstLeftPath; R1 R2 L1:secondLeftPath; "
     "R1 R2 L1 L2:thirdRightPath; R1 R2 R3 L1 L2:path"},
    {"1R2L3L4L5R6R", "R1 R2 R3 L1 L2 L3",
     "-:firstRightPath; R1:firstLeftPath; R1 L1:secondLeftPath; R1 L1 L2:thirdLeftPath; "
     "R1 L1 L2 L3:secondRightPath; R1 R2 L1 L2 L3:thirdRightPath; R1 R2 R3 L1 L2 L3:path"},
    {"1L2R_TURN", "R1 L1", "-:firstLeftPath; L1:firstRightPath; R1 L1:path"},
    {"1L_Turn", "L1", "-:firstLeftPath; L1:path"},
    {"1R_Turn", "R1", "-:firstRightPath; R1:path"},
};

// Each of these also has a row in kPlans, so the locomotive lookup must still find it.
const char* const kUnknownToCoaches[] = {"1R2R3R", "1R2R3L4R", "1R2L3L4L5R6R"};

// Turns "R1 L1" into the combined bits. A lone "-" adds nothing and leaves None, and a misspelled
// name makes at() throw, so a typing error in the table fails the test instead of weakening it.
TurnFlagSet parseFlags(const std::string& words) {
    static const std::map<std::string, TurnFlagSet> names = {{"R1", R1}, {"R2", R2}, {"R3", R3}, {"R4", R4},
                                                             {"L1", L1}, {"L2", L2}, {"L3", L3}};
    TurnFlagSet f = None;
    std::istringstream in(words);
    std::string w;
    while (in >> w)
        if (w != "-") f |= names.at(w);
    return f;
}

std::map<TurnFlagSet, std::string> parseStates(const std::string& text) {
    std::map<TurnFlagSet, std::string> out;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ';')) {
        // For "; L1:secondLeftPath" the part before the colon still has a leading space, which
        // word-wise reading in parseFlags drops. The part after the colon is taken as it stands,
        // so the tables must have no space there.
        const auto colon = item.find(':');
        out[parseFlags(item.substr(0, colon))] = item.substr(colon + 1);
    }
    return out;
}

// Turns an empty selection into the word "nothing", so that a missing branch and a named one can
// be compared as plain strings.
std::string selected(const TurnPlan& plan, TurnFlagSet flags) {
    const auto b = plan.select(flags);
    return b ? branchName(*b) : "nothing";
}

constexpr TurnFlagSet kAllFlags = R1 | R2 | R3 | R4 | L1 | L2 | L3;

// Every combination of a plan's checked flags, with and without all the unchecked ones set:
// listed states pick their array, anything else picks nothing, unchecked flags change nothing.
TEST(TurnPlanTest, EveryPlanSelectsTheListedArrayForEachFlagCombination) {
    for (const PlanRow& row : kPlans) {
        SCOPED_TRACE(row.text);
        // Looked up as a locomotive because some of these plans do not exist for coaches.
        const TurnPlan* plan = findTurnPlan(row.text, FollowerKind::Locomotive);
        ASSERT_NE(plan, nullptr);
        const TurnFlagSet checked = parseFlags(row.checked);
        const auto states = parseStates(row.states);
        const auto unchecked = static_cast<TurnFlagSet>(kAllFlags & ~checked);
        // No subset of the flags is numerically larger than all of them combined, so counting up
        // to kAllFlags reaches every combination.
        for (int bits = 0; bits <= kAllFlags; ++bits) {
            const auto combo = static_cast<TurnFlagSet>(bits);
            // A plan checking two flags keeps 4 combinations; "100" checks none and keeps just the
            // empty one.
            if ((combo & ~checked) != 0) continue;  // subsets of the checked flags only
            const auto it = states.find(combo);
            const std::string expected = it == states.end() ? "nothing" : it->second;
            EXPECT_EQ(selected(*plan, combo), expected) << "flags 0x" << std::hex << bits;
            // Runs the same combination with all other flags raised, which exposes a plan that
            // looks at a flag its row does not list.
            EXPECT_EQ(selected(*plan, combo | unchecked), expected) << "flags 0x" << std::hex << bits << " and unchecked";
        }
    }
}

TEST(TurnPlanTest, OnlyTheListedPlansExistAndMatchingIsExact) {
    // The size comparison catches a plan added to the code without a row here, which the
    // row-by-row tests would not notice.
    EXPECT_EQ(allTurnPlans().size(), std::size(kPlans) + 1);  // and "1R2L3L4L", tested on its own
    // Near misses in letter case, trailing space and length: "1R_TURN" must not find "1R_Turn",
    // even though "1L2R_TURN" is a real name in capitals.
    for (const char* text : {"1l2r", "1L2R ", "", "1L2R3", "1R_TURN", "1l_Turn"})
        EXPECT_EQ(findTurnPlan(text, FollowerKind::Locomotive), nullptr) << '"' << text << '"';
}

TEST(TurnPlanTest, CoachesKnowEveryPlanButThree) {
    for (const PlanRow& row : kPlans) {
        // Comparing through std::string matches the characters; comparing the two const char
        // pointers would compare addresses.
        const bool unknown = std::find_if(std::begin(kUnknownToCoaches), std::end(kUnknownToCoaches), [&](const char* t) {
                                 return std::string(t) == row.text;
                             }) != std::end(kUnknownToCoaches);
        // Where a coach knows the plan, the same pointer as for the locomotive is expected, so
        // both kinds follow one shared plan rather than two copies that could drift apart.
        const TurnPlan* forCoach = findTurnPlan(row.text, FollowerKind::Coach);
        if (unknown)
            EXPECT_EQ(forCoach, nullptr) << row.text;
        else
            EXPECT_EQ(forCoach, findTurnPlan(row.text, FollowerKind::Locomotive)) << row.text;
    }
}

// "1R2L3L4L" tests different flags before and after its first junction.
TEST(TurnPlanTest, OneRightThenThreeLeftsUsesItsExactConditions) {
    // R2 blocks this plan while no turn is taken but is ignored once R1 is set, and L3 is ignored
    // at first but blocks R1 with L1. One fixed list of checked flags, as in PlanRow, cannot
    // express that.
    const TurnPlan* plan = findTurnPlan("1R2L3L4L", FollowerKind::Locomotive);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(findTurnPlan("1R2L3L4L", FollowerKind::Coach), plan);
    struct Case {
        TurnFlagSet flags;
        const char* expected;
    } cases[] = {
        {None, "firstRightPath"},
        {L3, "firstRightPath"},  // L3 is not looked at before the first junction
        {R2, "nothing"},
        {L1, "nothing"},
        {R1, "firstLeftPath"},
        {R1 | R2, "firstLeftPath"},  // R2 is not looked at after it
        {R1 | L1, "secondLeftPath"},
        {R1 | R2 | L1, "secondLeftPath"},
        {R1 | L1 | L2, "thirdLeftPath"},
        {R1 | L1 | L2 | L3, "path"},
        {R1 | R2 | L1 | L2 | L3, "path"},
        {R1 | L2, "nothing"},
        {R1 | L1 | L3, "nothing"},
        {R1 | R3 | R4 | L1, "secondLeftPath"},  // never checked
    };
    // The cast makes the stream print a number even if the flag type is character-sized.
    for (const Case& c : cases) EXPECT_EQ(selected(*plan, c.flags), c.expected) << "flags 0x" << std::hex << int(c.flags);
}

TEST(ReachTableTest, LocomotiveAndCoachReachAtEveryThreshold) {
    // Speed steps are tried on both sides of 50, 100, 140 and 160. At 159 and 160 the coach goes
    // from 7 to 8 while the locomotive stays at 5. Levels 10 and 11 give the locomotive 11
    // whatever the speed tried, without affecting the coach, and level 12 returns to the speed
    // steps. A negative speed reads like the lowest step.
    struct Case {
        int speed;
        int level;
        float locomotive;
        float coach;
    } cases[] = {
        {0, 0, 2, 3},    {49, 0, 2, 3},    {50, 0, 3, 4},    {99, 3, 3, 4},     {100, 3, 4, 6},
        {139, 5, 4, 6},  {140, 5, 5, 7},   {159, 9, 5, 7},   {160, 9, 5, 8},    {200, 9, 5, 8},
        {-5, 1, 2, 3},   {0, 10, 11, 3},   {60, 10, 11, 4},  {160, 11, 11, 8},  {60, 12, 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ReachTable::locomotive().at(c.speed, c.level), c.locomotive) << c.speed << " on level " << c.level;
        EXPECT_FLOAT_EQ(ReachTable::coach().at(c.speed, c.level), c.coach) << c.speed << " on level " << c.level;
    }
}

}  // namespace
}  // namespace tsim
