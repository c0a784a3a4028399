#pragma once
// Saved data in the browser's IndexedDB: one object store of (key, type, value) records, each
// frame's batch in one IndexedDB transaction, so a batch is kept whole or not at all and a
// closed or crashed tab loses at most the frames still in flight.
//
// Why not SQLite on the browser's file-system emulation: that adds SQLite to the download
// (about half a megabyte) and its sync copies whole files to IndexedDB with no atomicity
// across them, so a tab closed mid-sync can keep half a commit. The store needs only "load
// everything" and "write this batch atomically", which IndexedDB gives directly.
//
// The page reads the whole store before the program starts (IndexedDB only answers
// asynchronously; see IndexedDbPrefBackend.pre.js), so loading is immediate here.
#include <memory>
#include <string>

#include "platform/store/FilePrefBackend.h"
#include "platform/store/PrefBackend.h"

namespace tsim {

class IndexedDbPrefBackend : public PrefBackend {
public:
    struct Opened {
        std::unique_ptr<IndexedDbPrefBackend> backend;  // null when the browser gave no storage
        std::string movedTo;           // set when unreadable records were set aside, and where
        std::string unreadableReason;  // why they were unreadable
        std::string error;             // why there is no storage, when `backend` is null
    };

    // The store the page opened before start. Records that are not ours (a wrong type, a value
    // that does not fit its type) are moved whole into the database's "setAside" store, never
    // deleted, and the game starts fresh.
    static Opened open();

    bool loadAll(std::vector<PrefEntry>& entries, std::string& error) override;
    bool commit(const std::vector<PrefEntry>& batch, std::string& error) override;
    std::string location() const override;

    // Reads the page's snapshot of records (a JSON array). Public for tests of the format.
    static bool parseRecords(const std::string& json, std::vector<PrefEntry>& entries, std::string& error);
    static std::string recordsJson(const std::vector<PrefEntry>& entries);

private:
    IndexedDbPrefBackend() = default;
};

}  // namespace tsim
