// The saved data on a disk that fills up or cannot be written: the player is told the first frame
// a commit fails and again when saving works, nothing the memory holds is lost in between, and
// the log beside the data stays small.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/sqlite/SqliteDiskSpace.h"
#include "platform/backends/sqlite/SqlitePrefBackend.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"
#include "support/TestWorld.h"

namespace tsim {
namespace {

size_t sizeOf(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

class SmallDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefStore::setSavingListener([this](bool saving, const std::string& text) { told.emplace_back(saving, text); });
    }
    void TearDown() override {
        SqliteDiskSpace::limit(0);
        PrefStore::setSavingListener(nullptr);
        PrefStore::useMemory();
    }
    size_t used() const { return sizeOf(path) + sizeOf(path + "-wal"); }

    test::TestWorld world;  // captures the log
    test::TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    std::vector<std::pair<bool, std::string>> told;
};

TEST_F(SmallDiskTest, AFullDiskIsToldOnceAndEverythingIsSavedWhenSpaceComesBack) {
    ASSERT_TRUE(PrefStore::openFile(path));
    PrefStore::Named::SetInt("TOTAL_XP", 25500);
    ASSERT_TRUE(PrefStore::commit());

    SqliteDiskSpace::limit(used());  // not a byte more
    for (int frame = 0; frame < 5; ++frame) {
        PrefStore::Named::SetInt("TOTAL_XP", 26000 + frame);
        PrefStore::Named::SetString("LEDGER_LAST_" + std::to_string(frame), std::string(3000, 'x'));
        EXPECT_FALSE(PrefStore::commit()) << "frame " << frame;
    }
    ASSERT_EQ(told.size(), 1u);  // the first failing frame, not every one
    EXPECT_FALSE(told[0].first);
    EXPECT_NE(told[0].second.find("cannot be saved"), std::string::npos) << told[0].second;
    EXPECT_FALSE(PrefStore::saving());
    EXPECT_EQ(PrefStore::failedCommits(), 5);
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 26004);  // play goes on from memory

    SqliteDiskSpace::limit(0);
    ASSERT_TRUE(PrefStore::commit());
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[1].first);
    EXPECT_TRUE(PrefStore::saving());

    PrefStore::useMemory();
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 26004);
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(PrefStore::Named::HasKey("LEDGER_LAST_" + std::to_string(frame))) << frame;
}

TEST_F(SmallDiskTest, TheLogNeverOutgrowsTheDataByMoreThanASmallBound) {
    ASSERT_TRUE(PrefStore::openFile(path));
    // A few keys changed in every frame, as a drive does, for a couple of minutes of play.
    constexpr size_t kBound = (SqlitePrefBackend::kMostLogPages + 4) * 4096;
    size_t largest = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        PrefStore::Named::SetInt("TRAIN_1_Quest_Total_Drive_sec", frame);
        PrefStore::Named::SetInt("key" + std::to_string(frame % 300), frame);
        ASSERT_TRUE(PrefStore::commit());
        if (frame % 50 == 0) {
            const size_t log = sizeOf(path + "-wal");
            largest = std::max(largest, log);
            ASSERT_LE(log, sizeOf(path) + kBound) << "frame " << frame;
        }
    }
    EXPECT_GT(largest, 0u);  // the log was in use
}

TEST_F(SmallDiskTest, AFileThatBecameReadOnlyIsToldAndPlayGoesOn) {
    ASSERT_TRUE(PrefStore::openFile(path));
    PrefStore::Named::SetInt("TOTAL_XP", 97110);
    ASSERT_TRUE(PrefStore::commit());
    PrefStore::useMemory();
    // The header's write version: a number this SQLite does not write makes the file read-only.
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(18);
        f.put(static_cast<char>(0x7f));
    }
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 97110);
    PrefStore::Named::SetInt("TOTAL_XP", 97610);
    EXPECT_FALSE(PrefStore::commit());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].first);
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 97610);
}

}  // namespace
}  // namespace tsim
