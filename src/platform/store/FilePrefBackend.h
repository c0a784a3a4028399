#pragma once
// The saved data kept in a file, or in the page's storage in the browser. The store does not know
// what kind: each build links the one backend that defines the opener it calls (natively SQLite,
// platform/backends/sqlite/; in the browser IndexedDB, platform/backends/web/).
#include <memory>
#include <string>
#include <vector>

#include "platform/store/PrefBackend.h"

namespace tsim {

// How an unreadable reason begins when the data was written by a newer version of the game.
inline constexpr char kNewerVersionReason[] = "made by a newer version of the game";

struct OpenedFileBackend {
    std::unique_ptr<PrefBackend> backend;  // null when the file could not be opened at all
    std::string movedTo;           // set when an unreadable file was moved aside to this path
    std::string unreadableReason;  // why it was unreadable
    std::string error;             // why opening failed, when `backend` is null
};

// Opens or creates the store at `path`; an unreadable file is moved aside, not lost.
OpenedFileBackend openFileBackend(const std::string& path);
// Reads every entry of the store file at `path` as the game would open it (a half-written commit
// rolled back, the same checks of the layout), without changing anything beside it: the work is
// done on a copy (for tools that inspect a player's data). False, with `error`, when there is no
// such file or it is not a readable store of this game. With `notWritable`, says there why the
// game could not write the file (empty when it could).
bool readFileStore(const std::string& path, std::vector<PrefEntry>& entries, std::string& error, std::string* notWritable = nullptr);
// The browser's store that the page opened before start; unreadable records are set aside.
OpenedFileBackend openPageBackend();

}  // namespace tsim
