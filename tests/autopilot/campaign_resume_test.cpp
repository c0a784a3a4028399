// Where a campaign killed half-way takes up again: the kill test's moments read from the command
// line, and the levels the saved data holds as done.
#include <gtest/gtest.h>

#include "autopilot/Campaign.h"
#include "platform/store/PrefStore.h"
#include "state/PrefKeys.h"

namespace tsim::test {
namespace {

using Where = KillPoint::Where;

TEST(CampaignKillPoint, ReadsEachKindWithItsCount) {
    const struct {
        const char* text;
        Where where;
        long n;
    } cases[] = {{"drive:1", Where::Drive, 1}, {"menus:250", Where::Menus, 250}, {"purchase:3", Where::Purchase, 3},
                 {"drive:999999999", Where::Drive, 999999999}};
    for (const auto& c : cases) {
        const auto k = KillPoint::parse(c.text);
        ASSERT_TRUE(k) << c.text;
        EXPECT_EQ(k->where, c.where) << c.text;
        EXPECT_EQ(k->n, c.n) << c.text;
    }
}

TEST(CampaignKillPoint, RefusesAnythingElse) {
    for (const char* text : {"", "drive", "drive:", "drive:0", "drive:-3", "drive:+3", "drive: 3", "drive:3x", "wheel:2", "Drive:2",
                             "drive:99999999999999999999", "purchase:1:2"})
        EXPECT_FALSE(KillPoint::parse(text)) << '"' << text << '"';
}

TEST(CampaignLevelsDoneInSave, CountsTheLevelsBeforeTheNextOneAndAllAfterTheLast) {
    const struct {
        std::optional<int> selected, highestCompleted;
        int done;
    } cases[] = {
        {{}, {}, 0},        // a fresh install
        {0, 0, 0},          // level 0 chosen; the completion key seeded to 0 is no completion
        {4, 3, 4},          // "next" after level 3 selected level 4
        {3, 3, 3},          // level 3 completed, killed before "next": it is played again
        {11, 10, 11},       // on the last level
        {11, 11, 12},       // the last level completed
        {5, 11, 12},        // and then another level chosen on the map
    };
    for (const auto& c : cases) {
        PrefStore::useMemory();
        if (c.selected) PrefStore::SetInt(keys::CURRENT_SELECTED_LEVEL, *c.selected);
        if (c.highestCompleted) PrefStore::SetInt(keys::LVL_COMPLETE, *c.highestCompleted);
        EXPECT_EQ(Campaign::levelsDoneInSave(), c.done)
            << "selected " << c.selected.value_or(-1) << ", highest completed " << c.highestCompleted.value_or(-1);
    }
    PrefStore::useMemory();
}

}  // namespace
}  // namespace tsim::test
