#pragma once
// A file layer between SQLite and the disk that can play a small disk: with a limit set, a write
// that would make the open store files (database and journal together) larger than the limit fails
// as a full disk fails. This is how the store's behaviour on a full disk is tested without a
// size-limited file system. Without a limit it passes everything through unchanged.
#include <cstddef>

namespace tsim {

struct SqliteDiskSpace {
    // The name of the file layer to pass to sqlite3_open_v2 (registered on the first call).
    static const char* vfsName();
    // The most the store's open files may take, in bytes; 0 lifts the limit ("space came back").
    static void limit(size_t bytes);
};

}  // namespace tsim
