#pragma once
// The saved data kept in a file. The store does not know what kind of file: each native build
// links the one backend that defines openFileBackend (SQLite, platform/backends/sqlite/).
#include <memory>
#include <string>

#include "platform/store/PrefBackend.h"

namespace tsim {

struct OpenedFileBackend {
    std::unique_ptr<PrefBackend> backend;  // null when the file could not be opened at all
    std::string movedTo;           // set when an unreadable file was moved aside to this path
    std::string unreadableReason;  // why it was unreadable
    std::string error;             // why opening failed, when `backend` is null
};

// Opens or creates the store at `path`; an unreadable file is moved aside, not lost.
OpenedFileBackend openFileBackend(const std::string& path);

}  // namespace tsim
