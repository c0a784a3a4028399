// `train-sim check` reads a store as the game opens it: a commit cut off by a kill is rolled back
// as the game rolls it back, a file the game would set aside or cannot write is not called sound,
// and a save in a folder the game cannot write is still played from.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/PrefsTool.h"
#include "platform/backends/sqlite/SqliteDiskSpace.h"
#include "platform/store/PrefStore.h"
#include "platform/store/TempDir.h"
#include "rules/Ledger.h"
#include "state/PrefKeys.h"
#include "support/TestWorld.h"

namespace tsim::test {
namespace {

void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class StoreCheckAsTheGameOpens : public ::testing::Test {
protected:
    void TearDown() override {
        SqliteDiskSpace::readOnlyFolder("");
        PrefStore::useMemory();
    }
    // A sound save of 97110 coins, booked, closed.
    void save() {
        ASSERT_TRUE(PrefStore::openFile(path));
        ASSERT_TRUE(Ledger::apply(Ledger::settingWallet(LedgerKind::Adjustment, 97110)));
        ASSERT_TRUE(PrefStore::commit());
        PrefStore::useMemory();
    }
    int check() {
        out.str("");
        err.str("");
        return runStoreCheck(path, out, err);
    }

    TestWorld world;
    TempDir dir;
    std::string path = dir.file("prefs.sqlite");
    std::ostringstream out, err;
};

TEST_F(StoreCheckAsTheGameOpens, ACommitCutOffByAKillIsRolledBackAsTheGameDoes) {
    save();
    runSql(path, "PRAGMA journal_mode=DELETE");
    // A writer killed in the middle of a big commit, its pages already in the file: a hot journal.
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE prefs SET value=0 WHERE key='TOTAL_XP';", nullptr, nullptr, nullptr);
        for (int i = 0; i < 400; ++i) {
            const std::string row = "INSERT INTO prefs VALUES ('k" + std::to_string(i) + "', 'string', '" + std::string(200, 'x') + "')";
            sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
        }
        _exit(0);  // no commit, no rollback
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(std::ifstream(path + "-journal").good()) << "the kill left no journal";
    const std::string before = readFile(path);

    EXPECT_EQ(check(), 0) << out.str() << err.str();
    EXPECT_NE(out.str().find("\"wallet\":97110"), std::string::npos) << out.str();
    EXPECT_EQ(readFile(path), before) << "the check changed the player's file";

    ASSERT_TRUE(PrefStore::openFile(path));
    EXPECT_EQ(Ledger::wallet(), 97110);
    EXPECT_FALSE(PrefStore::Named::HasKey("k0"));
}

TEST_F(StoreCheckAsTheGameOpens, AFileTheGameWouldSetAsideOrCannotWriteIsNotSound) {
    test::writeFile(path, "");
    EXPECT_EQ(check(), 2);
    EXPECT_NE(err.str().find("empty"), std::string::npos) << err.str();

    save();
    runSql(path, "ALTER TABLE prefs ADD COLUMN extra");
    EXPECT_EQ(check(), 2);
    EXPECT_NE(err.str().find("unexpected table layout"), std::string::npos) << err.str();

    std::remove(path.c_str());
    save();
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(18);
        f.put(static_cast<char>(0x7f));  // a write version this SQLite does not write: read-only
    }
    EXPECT_EQ(check(), 1) << out.str();
    EXPECT_NE(out.str().find("the game cannot save"), std::string::npos) << out.str();
}

TEST_F(StoreCheckAsTheGameOpens, ASaveInAFolderTheGameCannotWriteIsPlayedFromAndSaidSo) {
    save();
    SqliteDiskSpace::readOnlyFolder(dir.path());
    EXPECT_FALSE(PrefStore::openFile(path));
    EXPECT_EQ(Ledger::wallet(), 97110);
    EXPECT_NE(PrefStore::startupNotice().find("cannot be saved"), std::string::npos) << PrefStore::startupNotice();
    EXPECT_NE(PrefStore::startupNotice().find("goes on from your save"), std::string::npos) << PrefStore::startupNotice();
}

}  // namespace
}  // namespace tsim::test
