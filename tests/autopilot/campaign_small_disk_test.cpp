// A campaign on a disk that fills up: the player is told, the tool does not call the levels it
// played in memory a success, what was saved before stays sound, and on a disk with room again the
// campaign takes up from that save and saves to the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "autopilot/Campaign.h"
#include "platform/backends/sqlite/SqliteDiskSpace.h"
#include "platform/store/FilePrefBackend.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"
#include "rules/LedgerCheck.h"

namespace tsim::test {
namespace {

nlohmann::json lastLine(const std::string& text) {
    std::istringstream lines(text);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return nlohmann::json::parse(last);
}

TEST(CampaignOnASmallDisk, IsToldFailsAndLosesNothingThatWasSavedAndSavesAgainWithRoom) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "two whole campaigns; the optimised build runs them";
#endif
    TempDir dir;
    CampaignOptions options;
    options.contentDir = TSIM_SOURCE_DIR "/content";
    options.dataDir = dir.path();
    options.seed = 5;

    // Room for the first saves of the menus, not for a whole campaign's log and ledger.
    SqliteDiskSpace::limit(36 * 1024);
    std::ostringstream out, err;
    const int status = Campaign::run(options, out, err);
    PrefStore::useMemory();  // closes the file, with the disk still full
    SqliteDiskSpace::limit(0);
    const nlohmann::json full = lastLine(out.str());
    EXPECT_NE(status, 0) << out.str();
    EXPECT_GT(full["saveFailures"].get<int>(), 0) << full.dump();
    ASSERT_TRUE(full.contains("savingNotices")) << full.dump();
    EXPECT_NE(full["savingNotices"][0].get<std::string>().find("cannot be saved"), std::string::npos) << full.dump();
    EXPECT_NE(err.str().find("could not be written"), std::string::npos) << err.str();

    // What reached the disk is a whole, sound save: every coin of it booked.
    std::vector<PrefEntry> saved;
    std::string error;
    ASSERT_TRUE(readFileStore(dir.file("prefs.sqlite"), saved, error)) << error;
    const CheckReport report = checkSavedData(saved);
    EXPECT_TRUE(report.problems.empty()) << report.summaryJson();
    EXPECT_LT(report.books.entries, 24) << "the disk held more than it had room for";

    std::ostringstream again, againErr;
    EXPECT_EQ(Campaign::run(options, again, againErr), 0) << againErr.str() << again.str();
    const nlohmann::json roomy = lastLine(again.str());
    EXPECT_EQ(roomy["completed"], 12) << roomy.dump();
    EXPECT_EQ(roomy["saveFailures"], 0) << roomy.dump();
    PrefStore::useMemory();
}

}  // namespace
}  // namespace tsim::test
