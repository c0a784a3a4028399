#pragma once
// Saved data kept in memory: the backend of tests and of runs that must not touch the disk.
// Tests can inspect what was committed, count transactions and make commits fail.
#include <map>

#include "platform/store/PrefBackend.h"

namespace tsim {

class MemoryPrefBackend : public PrefBackend {
public:
    MemoryPrefBackend() = default;
    // Starts out holding `entries`, as committed (a save read from a file that cannot be written).
    explicit MemoryPrefBackend(const std::vector<PrefEntry>& entries) {
        for (const PrefEntry& e : entries) committed_[e.key] = e.value;
    }
    bool loadAll(std::vector<PrefEntry>& entries, std::string& error) override;
    bool commit(const std::vector<PrefEntry>& batch, std::string& error) override;
    std::string location() const override { return "memory"; }

    // The next `count` commits fail (as a full or locked disk would) and change nothing.
    void failCommits(int count) { failuresLeft_ = count; }

    // Successful commits so far, and the size of the last one.
    int commitCount() const { return commitCount_; }
    size_t lastBatchSize() const { return lastBatchSize_; }
    const std::map<std::string, PrefValue>& committed() const { return committed_; }

private:
    std::map<std::string, PrefValue> committed_;
    int failuresLeft_ = 0;
    int commitCount_ = 0;
    size_t lastBatchSize_ = 0;
};

}  // namespace tsim
