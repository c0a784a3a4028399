/*
 * Keeps committed entries in a map, so they load in key order and a later batch overwrites earlier
 * values.
 */
#include "platform/store/MemoryPrefBackend.h"

namespace tsim {

bool MemoryPrefBackend::loadAll(std::vector<PrefEntry>& entries, std::string&) {
    entries.clear();
    for (const auto& [key, value] : committed_) entries.push_back({key, value});
    return true;
}

bool MemoryPrefBackend::commit(const std::vector<PrefEntry>& batch, std::string& error) {
    // Tested before any write, so a simulated failure leaves the data and statistics alone.
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        error = "simulated write failure";
        return false;
    }
    for (const auto& entry : batch) committed_[entry.key] = entry.value;
    ++commitCount_;
    lastBatchSize_ = batch.size();
    return true;
}

}  // namespace tsim
