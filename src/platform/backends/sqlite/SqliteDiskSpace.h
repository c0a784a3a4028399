#pragma once
// A file layer between SQLite and the disk that can play a small disk: with a limit set, a write
// that would make the open store files (database and journal together) larger than the limit fails
// as a full disk fails; a folder can be made read-only. This is how the store's behaviour on a
// full disk or in a read-only folder is tested without a size-limited file system or root. Without a limit it passes everything through unchanged.
#include <cstddef>
#include <string>

namespace tsim {

struct SqliteDiskSpace {
    // The name of the file layer to pass to sqlite3_open_v2 (registered on the first call).
    static const char* vfsName();
    // The most the store's open files may take, in bytes; 0 lifts the limit ("space came back").
    static void limit(size_t bytes);
    // Files in `folder` can be read but not created or written, as in a read-only folder (which
    // a test running with every permission cannot make); "" for none.
    static void readOnlyFolder(const std::string& folder);
};

}  // namespace tsim
