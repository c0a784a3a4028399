// The saved data on disk: SQLite files, their recovery when unreadable, and the default place.
// This test builds damaged and foreign files itself, so it talks to SQLite directly.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "support/TestWorld.h"
#include "platform/store/TempDir.h"

namespace tsim {
namespace {

// Opens the file with SQLite itself, creating it if it is missing, and runs the statements in sql
// one after another, so one call can create a table, set the version and insert rows. A failed
// ASSERT here returns from this helper alone; the calling test goes on.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    // On success error is still null, which sqlite3_free accepts.
    sqlite3_free(error);
    sqlite3_close(db);
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    // PrefStore is reached through static functions, so its state outlives a test object. Starting
    // from memory keeps a test clear of what an earlier one left open.
    void SetUp() override { PrefStore::useMemory(); }
    // Runs before the fixture's members are destroyed, so the file is closed before dir deletes
    // the folder it lies in.
    void TearDown() override { PrefStore::useMemory(); }

    // Closes the file (by switching away) and opens it again, as a new run of the game would.
    void restart() {
        PrefStore::useMemory();
        ASSERT_TRUE(PrefStore::openFile(path));
    }

    // A store file holding one committed purchase, closed.
    void writeValidStore() {
        ASSERT_TRUE(PrefStore::openFile(path));
        PrefStore::Named::SetInt("TOTAL_XP", 24500);
        PrefStore::Named::SetString("ACCEPT_DAY", "Monday");
        ASSERT_TRUE(PrefStore::commit());
        PrefStore::useMemory();
    }

    test::TestWorld world;  // captures the log
    test::TempDir dir;
    // Must stay below dir: members are initialised in the order they are declared, and this one
    // calls dir.file().
    std::string path = dir.file("prefs.sqlite");
};

TEST_F(SqlitePrefStoreTest, EveryTypeSurvivesReopeningExactly) {
    const float floats[] = {0.1f, 1.0f / 3.0f, 1800.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN, 25000};
    const std::string strings[] = {"", "Friday", "-8584218888000000000", "naïve 日本 \"quoted\" 'x'",
                                   std::string("nul\0inside", 10)};

    ASSERT_TRUE(PrefStore::openFile(path));
    for (size_t i = 0; i < std::size(floats); ++i) PrefStore::Named::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PrefStore::Named::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) PrefStore::Named::SetString("s" + std::to_string(i), strings[i]);
    ASSERT_TRUE(PrefStore::commit());
    restart();

    for (size_t i = 0; i < std::size(floats); ++i) {
        const float read = PrefStore::Named::GetFloat("f" + std::to_string(i), 12345.0f);
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(floats[i])) << "float " << floats[i];
    }
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PrefStore::Named::GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(PrefStore::Named::GetString("s" + std::to_string(i), "?"), strings[i]);
    EXPECT_EQ(PrefStore::Named::GetInt("f0", 7), 7) << "types survive too";
    EXPECT_TRUE(PrefStore::startupNotice().empty());
    EXPECT_TRUE(world.warnings.empty());
}

TEST_F(SqlitePrefStoreTest, LaterCommitsReplaceValuesAndKeepTheRest) {
    writeValidStore();
    ASSERT_TRUE(PrefStore::openFile(path));
    PrefStore::Named::SetInt("TOTAL_XP", 100);
    PrefStore::Named::SetFloat("ACCEPT_DAY", 1.0f);  // rewritten with another type
    ASSERT_TRUE(PrefStore::commit());
    restart();
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 100);
    EXPECT_EQ(PrefStore::Named::GetString("ACCEPT_DAY", "gone"), "gone");
    EXPECT_EQ(PrefStore::Named::GetFloat("ACCEPT_DAY"), 1.0f);
    EXPECT_EQ(PrefStore::entries().size(), 2u);
}

TEST_F(SqlitePrefStoreTest, SwitchingStoresSavesThePendingChangesFirst) {
    ASSERT_TRUE(PrefStore::openFile(path));
    PrefStore::Named::SetInt("TOTAL_XP", 42);
    PrefStore::useMemory();
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 42);
}

TEST_F(SqlitePrefStoreTest, AnEmptyFileIsAFreshStoreNotADamagedOne) {
    test::writeFile(path, "");
    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_TRUE(PrefStore::startupNotice().empty());
    PrefStore::Named::SetInt("TOTAL_XP", 5);
    ASSERT_TRUE(PrefStore::commit());
    restart();
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 5);
}

// One way to spoil the store: make leaves a file at the given path, and what names the case in
// failure messages.
struct DamagedFile {
    const char* what;
    std::function<void(const std::string& path)> make;
};

TEST_F(SqlitePrefStoreTest, AnUnreadableFileIsMovedAsideAndTheGameStartsFresh) {
    const DamagedFile cases[] = {
        {"text garbage", [](const std::string& p) { test::writeFile(p, "this is not a database, just some words\n"); }},
        {"binary garbage", [](const std::string& p) {
             std::string bytes(8192, '\0');
             for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
             test::writeFile(p, bytes);
         }},
        {"another program's database", [](const std::string& p) { runSql(p, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('hi');"); }},
        {"another layout", [](const std::string& p) {
             runSql(p, "CREATE TABLE prefs (name TEXT, number INTEGER); PRAGMA user_version = 1;");
         }},
        {"a future layout version", [](const std::string& p) {
             runSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value); PRAGMA user_version = 2;");
         }},
        {"an entry of unknown type", [](const std::string& p) {
             runSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value); PRAGMA user_version = 1;"
                       "INSERT INTO prefs VALUES ('TOTAL_XP', 'int', 5), ('X', 'double', 1.5);");
         }},
        {"an int beyond 32 bits", [](const std::string& p) {
             runSql(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT, value); PRAGMA user_version = 1;"
                       "INSERT INTO prefs VALUES ('TOTAL_XP', 'int', 5000000000);");
         }},
        {"a damaged page", [this](const std::string& p) {
             writeValidStore();
             std::string bytes = test::readFile(p);
             ASSERT_GE(bytes.size(), 8192u);
             for (size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0xA5);
             test::writeFile(p, bytes);
         }},
        {"a truncated file", [this](const std::string& p) {
             writeValidStore();
             std::string bytes = test::readFile(p);
             test::writeFile(p, bytes.substr(0, 1000));
         }},
        {"a file cut at a page boundary", [this](const std::string& p) {
             writeValidStore();
             std::string bytes = test::readFile(p);
             ASSERT_GE(bytes.size(), 8192u);
             test::writeFile(p, bytes.substr(0, 4096));
         }},
        {"only the header left", [this](const std::string& p) {
             writeValidStore();
             test::writeFile(p, test::readFile(p).substr(0, 100));
         }},
        {"a schema format SQLite cannot read", [this](const std::string& p) {  // found by fuzzing
             writeValidStore();
             std::string bytes = test::readFile(p);
             bytes[47] = static_cast<char>(0xff);
             test::writeFile(p, bytes);
         }},
    };
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(c.what);
        PrefStore::useMemory();
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        world.warnings.clear();
        c.make(path);
        const std::string original = test::readFile(path);

        PrefStore::openFile(path);

        // The old file is kept, byte for byte, next to the new one.
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().find("prefs.sqlite.unreadable-") == 0) aside.push_back(entry.path().string());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(test::readFile(aside[0]) == original) << "the file set aside was changed";

        EXPECT_FALSE(PrefStore::startupNotice().empty());
        EXPECT_NE(PrefStore::startupNotice().find(aside[0]), std::string::npos);
        ASSERT_EQ(world.warnings.size(), 1u);
        EXPECT_NE(world.warnings[0].find(path + " "), std::string::npos) << world.warnings[0];
        EXPECT_NE(world.warnings[0].find(aside[0]), std::string::npos) << world.warnings[0];

        // A fresh, working store.
        EXPECT_FALSE(PrefStore::Named::HasKey("TOTAL_XP"));
        PrefStore::Named::SetInt("TOTAL_XP", 25000);
        ASSERT_TRUE(PrefStore::commit());
        restart();
        EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 25000);
        EXPECT_TRUE(PrefStore::startupNotice().empty()) << "the next start has nothing to report";
    }
}

TEST_F(SqlitePrefStoreTest, AStoreOfANewerVersionIsKeptAsideAndSaidSo) {
    writeValidStore();
    runSql(path, "PRAGMA user_version = 7;");
    PrefStore::openFile(path);
    EXPECT_NE(PrefStore::startupNotice().find("made by a newer version of the game"), std::string::npos)
        << PrefStore::startupNotice();
    EXPECT_FALSE(PrefStore::Named::HasKey("TOTAL_XP")) << "this version cannot know what a newer one meant by its values";
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_NE(world.warnings[0].find("saved-data layout 7; this one reads layout 1"), std::string::npos) << world.warnings[0];
}

TEST_F(SqlitePrefStoreTest, ASecondUnreadableFileGetsItsOwnName) {
    test::writeFile(path, "garbage one");
    PrefStore::openFile(path);
    // Closes the fresh store made by the first recovery, so that the next line can replace that
    // file with garbage again.
    PrefStore::useMemory();
    test::writeFile(path, "garbage two");
    PrefStore::openFile(path);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) kept.push_back(test::readFile(entry.path()));
    // Directory iteration has no fixed order, so the contents are sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"garbage one", "garbage two"}));
}

TEST_F(SqlitePrefStoreTest, AFileThatCannotBeOpenedIsLeftAloneAndTheGameStillRuns) {
    std::filesystem::create_directory(path);  // a folder where the file should be
    EXPECT_FALSE(PrefStore::openFile(path));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(PrefStore::startupNotice().empty());
    EXPECT_FALSE(world.errors.empty());
    PrefStore::Named::SetInt("TOTAL_XP", 3);
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 3);
    EXPECT_EQ(PrefStore::location(), "memory");
}

TEST_F(SqlitePrefStoreTest, ACommitBlockedByAnotherWriterStaysPendingAndLandsLater) {
    writeValidStore();
    ASSERT_TRUE(PrefStore::openFile(path));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    PrefStore::Named::SetInt("TOTAL_XP", 1);
    PrefStore::Named::SetInt("TRAIN_2_BUY", 1);
    EXPECT_FALSE(PrefStore::commit());
    EXPECT_EQ(PrefStore::pendingChanges(), 2u);
    EXPECT_EQ(world.errors.size(), 1u);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(PrefStore::commit());
    restart();
    EXPECT_EQ(PrefStore::Named::GetInt("TOTAL_XP"), 1);
    EXPECT_EQ(PrefStore::Named::GetInt("TRAIN_2_BUY"), 1);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied into a string because the pointer
    // from getenv may no longer be valid after setenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }
    ~ScopedEnv() {
        // hadOld_ tells a variable that was unset from one that was set to an empty string; old_
        // is empty in both cases.
        if (hadOld_) ::setenv(name_, old_.c_str(), 1); else ::unsetenv(name_);
    }

private:
    // Kept as a pointer, so the name must outlive this object; the tests pass string literals.
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

TEST_F(SqlitePrefStoreTest, TheDefaultPlaceFollowsTheXdgDataFolder) {
    {
        // The trailing slash must not turn into a double one in the result.
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home/");
        EXPECT_EQ(PrefStore::defaultFilePath("com.trainsim.game"), "/data/home/com.trainsim.game/prefs.sqlite");
        // A name that would climb out of the data folder, like an empty one, yields an empty path.
        EXPECT_EQ(PrefStore::defaultFilePath("../escape"), "");
        EXPECT_EQ(PrefStore::defaultFilePath(""), "");
    }
    ScopedEnv home("HOME", "/home/player");
    // Unset, empty and relative values are treated alike: they are ignored in favour of
    // .local/share under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        EXPECT_EQ(PrefStore::defaultFilePath("app"), "/home/player/.local/share/app/prefs.sqlite");
    }
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    // Hides the HOME set above. Destructors run in reverse order, so this one puts back
    // /home/player first and home then restores the real value.
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(PrefStore::defaultFilePath("app"), "");
}

TEST_F(SqlitePrefStoreTest, OpeningTheDefaultPlaceCreatesItsFolders) {
    ScopedEnv xdg("XDG_DATA_HOME", (dir.path() + "/not/yet/there").c_str());
    ASSERT_TRUE(PrefStore::openDefault("com.trainsim.game"));
    const std::string expected = dir.path() + "/not/yet/there/com.trainsim.game/prefs.sqlite";
    EXPECT_EQ(PrefStore::location(), expected);
    PrefStore::Named::SetInt("TOTAL_XP", 9);
    ASSERT_TRUE(PrefStore::commit());
    EXPECT_TRUE(std::filesystem::exists(expected));
}

}  // namespace
}  // namespace tsim
