// Not part of the web build: the browser keeps saved data in IndexedDB.
#ifndef __EMSCRIPTEN__
#include "platform/backends/sqlite/SqliteDiskSpace.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace tsim {
namespace {

// One open file: ours in front, the real one of the platform's file layer right behind it.
struct LimitedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool counted;  // the database or a journal: what takes the store's space
    bool database;
};

std::atomic<size_t> gLimit{0};
std::mutex gFilesMutex;  // the store may be read and written from two threads
std::vector<LimitedFile*> gFiles;
std::string gReadOnlyFolder;  // under gFilesMutex

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<LimitedFile*>(f)->real; }

sqlite3_int64 sizeOf(sqlite3_file* real) {
    sqlite3_int64 size = 0;
    return real->pMethods->xFileSize(real, &size) == SQLITE_OK ? size : 0;
}

// Whether growing `file` to end at `end` would pass the limit.
bool wouldOverflow(LimitedFile* file, sqlite3_int64 end) {
    const size_t limit = gLimit.load();
    if (limit == 0 || !file->counted) return false;
    const sqlite3_int64 growth = end - sizeOf(file->real);
    if (growth <= 0) return false;
    std::lock_guard<std::mutex> lock(gFilesMutex);
    sqlite3_int64 used = 0;
    for (LimitedFile* f : gFiles)
        if (f->counted) used += sizeOf(f->real);
    return used + growth > static_cast<sqlite3_int64>(limit);
}

int fileClose(sqlite3_file* f) {
    auto* file = reinterpret_cast<LimitedFile*>(f);
    {
        std::lock_guard<std::mutex> lock(gFilesMutex);
        gFiles.erase(std::remove(gFiles.begin(), gFiles.end(), file), gFiles.end());
    }
    return file->real->pMethods->xClose(file->real);
}
int fileRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return realOf(f)->pMethods->xRead(realOf(f), buf, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    if (wouldOverflow(reinterpret_cast<LimitedFile*>(f), offset + amount)) return SQLITE_FULL;
    return realOf(f)->pMethods->xWrite(realOf(f), buf, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (wouldOverflow(reinterpret_cast<LimitedFile*>(f), size)) return SQLITE_FULL;
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int fileSync(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int fileLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
// The store's data file says its writes reach the disk in order. SQLite then skips the sync of the
// log's header each time the log starts again after a checkpoint: a sync on the main thread every
// few frames. A killed process loses nothing by it (the system holds every write); only a power cut
// may lose the last frames, as the normal sync of the log already allows.
int fileDeviceCharacteristics(sqlite3_file* f) {
    const int real = realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
    return reinterpret_cast<LimitedFile*>(f)->database ? real | SQLITE_IOCAP_SEQUENTIAL : real;
}
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) { return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags); }
void fileShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return realOf(f)->pMethods->xFetch(realOf(f), offset, amount, out);
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return realOf(f)->pMethods->xUnfetch(realOf(f), offset, p); }

const sqlite3_io_methods kMethods = {
    3,          fileClose,        fileRead,        fileWrite,   fileTruncate,   fileSync,
    fileSize,   fileLock,         fileUnlock,      fileCheckReservedLock,       fileControl,
    fileSectorSize, fileDeviceCharacteristics, fileShmMap, fileShmLock, fileShmBarrier,
    fileShmUnmap, fileFetch,      fileUnfetch,
};

sqlite3_vfs* realVfs() { return sqlite3_vfs_find(nullptr); }

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<LimitedFile*>(f);
    file->base.pMethods = nullptr;
    if (name && (flags & SQLITE_OPEN_READWRITE)) {
        std::lock_guard<std::mutex> lock(gFilesMutex);
        if (!gReadOnlyFolder.empty() && std::string(name).rfind(gReadOnlyFolder + "/", 0) == 0) return SQLITE_CANTOPEN;
    }
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) != 0;
    file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
    if (rc != SQLITE_OK || !file->real->pMethods) return rc;
    file->base.pMethods = &kMethods;
    std::lock_guard<std::mutex> lock(gFilesMutex);
    gFiles.push_back(file);
    return rc;
}

}  // namespace

const char* SqliteDiskSpace::vfsName() {
    static const char* name = [] {
        // Every other ability is the platform's own: those functions do not look at the layer they
        // are called through.
        static sqlite3_vfs vfs = *realVfs();
        vfs.zName = "tsim-disk-space";
        vfs.szOsFile = static_cast<int>(sizeof(LimitedFile)) + realVfs()->szOsFile;
        vfs.xOpen = vfsOpen;
        vfs.pNext = nullptr;
        sqlite3_vfs_register(&vfs, 0);
        return vfs.zName;
    }();
    return name;
}

void SqliteDiskSpace::limit(size_t bytes) { gLimit.store(bytes); }

void SqliteDiskSpace::readOnlyFolder(const std::string& folder) {
    std::lock_guard<std::mutex> lock(gFilesMutex);
    gReadOnlyFolder = folder;
}

}  // namespace tsim
#endif  // __EMSCRIPTEN__
