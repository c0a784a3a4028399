// The house network's kind policy for interstitials, case by case, with the shipped values:
// none before the third completed drive nor in the first ten minutes, one per three minutes at
// most, none over the pause menu, and a player failing drives in a row sees one at most.
#include <gtest/gtest.h>

#include <optional>

#include "platform/device/InterstitialPolicy.h"

namespace tsim {
namespace {

struct PolicyCase {
    const char* what;
    AdAudience audience;
    bool paused;
    FillVerdict expected;
};

// A player well past the early rules, with no ad for a long time.
AdAudience settled() {
    AdAudience a;
    a.playSeconds = 3600;
    a.completedDrives = 10;
    return a;
}

AdAudience with(AdAudience a, void (*change)(AdAudience&)) {
    change(a);
    return a;
}

class InterstitialPolicyTest : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(InterstitialPolicyTest, DecidesAsAKindNetworkWould) {
    const PolicyCase& c = GetParam();
    EXPECT_EQ(InterstitialPolicy{}.decide(c.audience, c.paused), c.expected) << c.what << ": " << describe(c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialPolicyTest,
    ::testing::Values(
        PolicyCase{"a settled player at a drive's end", settled(), false, FillVerdict::Fill},
        PolicyCase{"a fresh install", AdAudience{}, false, FillVerdict::FewDrivesYet},
        PolicyCase{"after the second completed drive", with(settled(), [](AdAudience& a) { a.completedDrives = 2; }), false,
                   FillVerdict::FewDrivesYet},
        PolicyCase{"after the third completed drive", with(settled(), [](AdAudience& a) { a.completedDrives = 3; }), false,
                   FillVerdict::Fill},
        PolicyCase{"three drives in nine minutes", with(settled(), [](AdAudience& a) { a.completedDrives = 3, a.playSeconds = 540; }),
                   false, FillVerdict::FirstMinutes},
        PolicyCase{"ten minutes played", with(settled(), [](AdAudience& a) { a.completedDrives = 3, a.playSeconds = 600; }), false,
                   FillVerdict::Fill},
        PolicyCase{"two minutes after the last", with(settled(), [](AdAudience& a) { a.lastShownAt = a.playSeconds - 120; }), false,
                   FillVerdict::TooSoonAfterLast},
        PolicyCase{"three minutes after the last", with(settled(), [](AdAudience& a) { a.lastShownAt = a.playSeconds - 180; }),
                   false, FillVerdict::Fill},
        PolicyCase{"the pause menu", settled(), true, FillVerdict::GamePaused},
        PolicyCase{"the pause menu of a fresh install", AdAudience{}, true, FillVerdict::GamePaused},
        PolicyCase{"a first failure", with(settled(), [](AdAudience& a) { a.failuresInARow = 1; }), false, FillVerdict::Fill},
        PolicyCase{"a first failure that already had one",
                   with(settled(), [](AdAudience& a) { a.failuresInARow = 1, a.shownInFailureRun = 1; }), false, FillVerdict::Fill},
        PolicyCase{"a second failure after an ad for the first",
                   with(settled(), [](AdAudience& a) { a.failuresInARow = 2, a.shownInFailureRun = 1; }), false,
                   FillVerdict::FailingInARow},
        PolicyCase{"a second failure with no ad yet", with(settled(), [](AdAudience& a) { a.failuresInARow = 2; }), false,
                   FillVerdict::Fill},
        PolicyCase{"a fifth failure after one ad",
                   with(settled(), [](AdAudience& a) { a.failuresInARow = 5, a.shownInFailureRun = 1; }), false,
                   FillVerdict::FailingInARow}));

TEST(InterstitialPolicy, FillingEveryRequestFillsEvenThePauseOfAFreshInstall) {
    EXPECT_EQ(InterstitialPolicy::fillingEveryRequest().decide(AdAudience{}, true), FillVerdict::Fill);
}

}  // namespace
}  // namespace tsim
