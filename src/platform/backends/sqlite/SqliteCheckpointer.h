#pragma once
// Copies the store's write-ahead log into the data file on a thread of its own, so the disk syncs
// this takes never stall the frame whose commit filled the log. The commits themselves stay on the
// main thread and whole; a checkpoint only moves pages that are committed already.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tsim {

class SqliteCheckpointer {
public:
    // Opens its own connection to the store at `path` through the file layer `vfs`.
    SqliteCheckpointer(std::string path, const char* vfs);
    ~SqliteCheckpointer();  // waits for a checkpoint under way
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // The log holds enough pages to be copied: wakes the thread (never waits for it).
    void request();
    // Waits until no checkpoint runs or waits to run (one blocks the log from starting again).
    void waitIdle();

private:
    void run();

    std::string path_;
    const char* vfs_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool requested_ = false, running_ = false, stopping_ = false;
    std::thread thread_;  // last: starts once everything above is set
};

}  // namespace tsim
