#pragma once
// Saved data in a SQLite file: one table of (key, type, value), WAL journal kept small, each batch
// in one transaction that a killed process never tears. The only place that knows SQLite.
#include <memory>
#include <string>

#include "platform/backends/sqlite/SqliteCheckpointer.h"
#include "platform/store/FilePrefBackend.h"
#include "platform/store/PrefBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tsim {

class SqlitePrefBackend : public PrefBackend {
public:
    struct Opened {
        std::unique_ptr<SqlitePrefBackend> backend;  // null when the file could not be opened at all
        std::string movedTo;           // set when an unreadable file was moved aside to this path
        std::string unreadableReason;  // why it was unreadable
        std::string error;             // why opening failed, when `backend` is null
    };

    // How the unreadable reason begins for a store written by a newer version of the game.
    static constexpr const char* kNewerVersion = kNewerVersionReason;
    // The log's pages before it is copied into the data and started again: its usual size, in pages.
    static constexpr int kLogPages = 16;
    // The most it may grow to while the copying falls behind, before a commit waits for it.
    static constexpr int kMostLogPages = 4 * kLogPages;

    // Opens or creates the store at `path`. A file that is not a store of ours (not a database,
    // another layout, corrupt) is renamed with an ".unreadable-<time>" suffix, together with its
    // journal files, and a fresh store is created in its place. A file that merely cannot be
    // opened now (locked, no permission) is left alone.
    static Opened open(const std::string& path);

    ~SqlitePrefBackend() override;
    SqlitePrefBackend(const SqlitePrefBackend&) = delete;
    SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

    bool loadAll(std::vector<PrefEntry>& entries, std::string& error) override;
    bool commit(const std::vector<PrefEntry>& batch, std::string& error) override;
    std::string location() const override { return path_; }

private:
    SqlitePrefBackend(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

    void onLogPages(int pages);  // after each commit: the pages the log holds

    sqlite3* db_;
    std::string path_;
    sqlite3_stmt* write_ = nullptr;  // prepared once, reused by every commit
    std::unique_ptr<SqliteCheckpointer> checkpointer_;  // null where SQLite has no threads
    bool logEmptied_ = false;        // the log was emptied for room since the last commit that worked
};

}  // namespace tsim
