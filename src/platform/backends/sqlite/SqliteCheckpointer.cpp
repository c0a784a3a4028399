// Not part of the web build: the browser keeps saved data in IndexedDB.
#ifndef __EMSCRIPTEN__
#include "platform/backends/sqlite/SqliteCheckpointer.h"

#include <sqlite3.h>

namespace tsim {

SqliteCheckpointer::SqliteCheckpointer(std::string path, const char* vfs)
    : path_(std::move(path)), vfs_(vfs), thread_([this] { run(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SqliteCheckpointer::request() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void SqliteCheckpointer::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return (!requested_ && !running_) || stopping_; });
}

void SqliteCheckpointer::run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs_) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;  // the main connection's own checkpoints keep the log bounded
    }
    // A connection learns that the file keeps a log when it first reads it: until then it has no
    // log to copy.
    if (db) sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) break;
        requested_ = false;
        running_ = true;
        lock.unlock();
        // PASSIVE: copies what it can without waiting for or blocking the main thread's commits;
        // the next commit then starts the log again from its beginning.
        if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        running_ = false;
        if (!requested_) idle_.notify_all();
    }
    running_ = requested_ = false;
    idle_.notify_all();
    lock.unlock();
    sqlite3_close(db);
}

}  // namespace tsim
#endif  // __EMSCRIPTEN__
