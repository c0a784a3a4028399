// Not part of the web build: the browser keeps saved data in IndexedDB.
#ifndef __EMSCRIPTEN__
#include "platform/backends/sqlite/SqlitePrefBackend.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/backends/sqlite/SqliteCheckpointer.h"
#include "platform/backends/sqlite/SqliteDiskSpace.h"
#include "platform/core/Log.h"

namespace tsim {
namespace {

// Stored in the file's user_version, so a file of another layout is recognised and set aside.
constexpr int kLayoutVersion = 1;

// `value` has no declared type, so integers stay integers and texts stay texts.
const std::string kCreateLayout =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = " + std::to_string(kLayoutVersion) + ";"
    "COMMIT;";

enum class Outcome { Ok, Unreadable, Failed };

struct Attempt {
    Outcome outcome = Outcome::Failed;
    sqlite3* db = nullptr;
    std::string reason;
};

// These codes mean the file's content is wrong; anything else (busy, no permission, I/O) may
// pass and must not cost the player a file move. Our own statements are fixed and sound, so a
// plain SQL error from them comes from the file too ("unsupported file format" for a header of
// a format this SQLite cannot read).
bool contentIsBad(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT || rc == SQLITE_ERROR;
}

std::string message(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The first column of the first row as text ("" when there is no row).
int queryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    out.clear();
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(stmt, 0)) out = reinterpret_cast<const char*>(text);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// Floats are kept as their shortest round-trip text: exact for every value (NaN, infinities
// and -0 included) and readable with the sqlite3 tool, which a REAL column is not for NaN.
std::string floatText(float v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

bool parseFloat(std::string_view text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// Reads every row; a row this game could not have written makes the whole file unreadable.
int readRows(sqlite3* db, std::vector<PrefEntry>& entries, std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        reason = message(db, rc);
        return rc;
    }
    entries.clear();
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        PrefEntry entry;
        entry.key = columnText(stmt, 0);
        const std::string type = columnText(stmt, 1);
        const int storage = sqlite3_column_type(stmt, 2);
        bool valid = sqlite3_column_type(stmt, 0) == SQLITE_TEXT;
        if (type == "int" && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            valid = valid && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
            entry.value = static_cast<int32_t>(v);
        } else if (type == "float" && storage == SQLITE_TEXT) {
            float f = 0;
            valid = valid && parseFloat(columnText(stmt, 2), f);
            entry.value = f;
        } else if (type == "string" && storage == SQLITE_TEXT) {
            entry.value = columnText(stmt, 2);
        } else {
            valid = false;
        }
        if (!valid) {
            reason = "malformed entry for key \"" + entry.key + "\"";
            sqlite3_finalize(stmt);
            return SQLITE_CORRUPT;
        }
        entries.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) reason = message(db, rc);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Checks that the file is a store of ours (creating the layout in an empty file).
Attempt validate(sqlite3* db) {
    Attempt a;
    a.db = db;
    auto fail = [&](int rc, const std::string& why) {
        a.outcome = contentIsBad(rc) ? Outcome::Unreadable : Outcome::Failed;
        a.reason = why;
        return a;
    };
    // Read-only checks first: a file that turns out not to be ours is moved aside unchanged.
    std::string text;
    int rc = queryText(db, "PRAGMA quick_check", text);
    if (rc != SQLITE_OK) return fail(rc, message(db, rc));
    if (text != "ok") {
        for (char& c : text)
            if (c == '\n') c = ' ';  // the report lists one problem per line; keep the message on one
        if (text.size() > 300) text = text.substr(0, 300) + "...";
        return fail(SQLITE_CORRUPT, "damaged: " + text);
    }

    std::string objects, version;
    if ((rc = queryText(db, "SELECT count(*) FROM sqlite_master", objects)) != SQLITE_OK) return fail(rc, message(db, rc));
    if ((rc = queryText(db, "PRAGMA user_version", version)) != SQLITE_OK) return fail(rc, message(db, rc));
    const bool fresh = objects == "0" && version == "0";
    if (!fresh && version != std::to_string(kLayoutVersion)) {
        int number = 0;
        const auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), number);
        if (ec == std::errc() && end == version.data() + version.size() && number > kLayoutVersion)
            return fail(SQLITE_FORMAT, std::string(SqlitePrefBackend::kNewerVersion) + " (saved-data layout " + version +
                                           "; this one reads layout " + std::to_string(kLayoutVersion) + ")");
        return fail(SQLITE_FORMAT, "not a saved-data file of this game (layout version " + version + ")");
    }
    if (!fresh) {
        std::string columns;
        sqlite3_stmt* stmt = nullptr;
        if ((rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &stmt, nullptr)) != SQLITE_OK)
            return fail(rc, message(db, rc));
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) columns += columnText(stmt, 0) + ",";
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return fail(rc, message(db, rc));
        if (columns != "key,type,value,") return fail(SQLITE_FORMAT, "unexpected table layout");
        std::vector<PrefEntry> entries;
        if ((rc = readRows(db, entries, text)) != SQLITE_OK) return fail(rc, text);
    }

    // Ours: WAL keeps a crash from tearing a commit. In WAL mode a NORMAL sync still keeps every
    // commit through a killed process (the operating system holds the written log), and only a
    // power cut may lose the last frames; the syncs happen at checkpoints instead of in every frame.
    if ((rc = queryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return fail(rc, message(db, rc));
    const bool wal = text == "wal";
    if (!wal) log::warning("saved data: the file system refused WAL mode; using " + text + " journal");
    if ((rc = exec(db, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, message(db, rc));
    // The log is copied into the data and started again after a few pages (see onLogPages), and
    // cut back when it grew past its most, so it never takes much more room than the data itself.
    const std::string logLimits = "PRAGMA journal_size_limit=" + std::to_string(SqlitePrefBackend::kMostLogPages * 4096);
    if ((rc = exec(db, logLimits.c_str())) != SQLITE_OK) return fail(rc, message(db, rc));
    if (fresh) {
        if ((rc = exec(db, kCreateLayout.c_str())) != SQLITE_OK) {
            const std::string why = message(db, rc);
            exec(db, "ROLLBACK");
            return fail(rc, why);
        }
    }
    a.outcome = Outcome::Ok;
    return a;
}

Attempt tryOpen(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   SqliteDiskSpace::vfsName());
    if (rc != SQLITE_OK) {
        Attempt a;
        a.outcome = contentIsBad(rc) ? Outcome::Unreadable : Outcome::Failed;
        a.reason = message(db, rc);
        sqlite3_close(db);
        return a;
    }
    // A second copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db, 100);
    Attempt a = validate(db);
    if (a.outcome != Outcome::Ok) {
        sqlite3_close(db);
        a.db = nullptr;
    }
    return a;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// "<path>.unreadable-20250131-142501", with "-2", "-3" ... when that name is taken.
std::string asideName(const std::string& path) {
    char stamp[32] = "unknown-time";
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".unreadable-" + stamp;
    std::string name = base;
    for (int n = 2; exists(name) || exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames the file and its journal files; never deletes anything.
bool moveAside(const std::string& path, const std::string& target, std::string& error) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string from = path + suffix;
        if (*suffix && !exists(from)) continue;
        if (std::rename(from.c_str(), (target + suffix).c_str()) != 0) {
            error = "cannot move " + from + " aside: " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

}  // namespace

SqlitePrefBackend::Opened SqlitePrefBackend::open(const std::string& path) {
    Opened result;
    Attempt a = tryOpen(path);
    if (a.outcome == Outcome::Unreadable) {
        result.unreadableReason = a.reason;
        const std::string target = asideName(path);
        if (!moveAside(path, target, result.error)) return result;
        result.movedTo = target;
        a = tryOpen(path);
    }
    if (a.outcome != Outcome::Ok) {
        result.error = a.reason;
        return result;
    }
    result.backend.reset(new SqlitePrefBackend(a.db, path));
    // The log's checkpoints happen on a thread of their own; the wal hook replaces SQLite's own
    // checkpoint in the commit.
    if (sqlite3_threadsafe()) result.backend->checkpointer_ = std::make_unique<SqliteCheckpointer>(path, SqliteDiskSpace::vfsName());
    sqlite3_wal_hook(a.db, [](void* backend, sqlite3*, const char*, int pages) {
        static_cast<SqlitePrefBackend*>(backend)->onLogPages(pages);
        return SQLITE_OK;
    }, result.backend.get());
    return result;
}

void SqlitePrefBackend::onLogPages(int pages) {
    if (pages < kLogPages) return;
    if (checkpointer_ && pages < kMostLogPages) return checkpointer_->request();
    // The thread cannot keep up (a disk that syncs slowly while every frame commits): this commit
    // waits for a whole checkpoint of its own, so the next one starts the log again. The log's size
    // matters more than one frame's time then.
    if (checkpointer_) checkpointer_->waitIdle();
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
}

SqlitePrefBackend::~SqlitePrefBackend() {
    checkpointer_.reset();  // its connection closes first: the last one to close empties the log
    sqlite3_finalize(write_);
    sqlite3_close(db_);
}

bool SqlitePrefBackend::loadAll(std::vector<PrefEntry>& entries, std::string& error) {
    return readRows(db_, entries, error) == SQLITE_OK;
}

bool SqlitePrefBackend::commit(const std::vector<PrefEntry>& batch, std::string& error) {
    if (batch.empty()) return true;
    int rc = SQLITE_OK;
    if (!write_) rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &write_, nullptr);
    if (rc == SQLITE_OK) rc = exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        error = message(db_, rc);
        return false;
    }
    for (const PrefEntry& entry : batch) {
        sqlite3_reset(write_);
        sqlite3_bind_text(write_, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
        std::string floatValue;
        if (const int32_t* i = std::get_if<int32_t>(&entry.value)) {
            sqlite3_bind_text(write_, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(write_, 3, *i);
        } else if (const float* f = std::get_if<float>(&entry.value)) {
            floatValue = floatText(*f);
            sqlite3_bind_text(write_, 2, "float", -1, SQLITE_STATIC);
            sqlite3_bind_text(write_, 3, floatValue.data(), static_cast<int>(floatValue.size()), SQLITE_STATIC);
        } else {
            const std::string& s = std::get<std::string>(entry.value);
            sqlite3_bind_text(write_, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(write_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        rc = sqlite3_step(write_);
        sqlite3_reset(write_);
        sqlite3_clear_bindings(write_);  // the bound texts die with this iteration
        if (rc != SQLITE_DONE) break;
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = exec(db_, "COMMIT");
    if (rc == SQLITE_OK) logEmptied_ = false;
    if (rc != SQLITE_OK) {
        error = message(db_, rc);
        // A failed COMMIT may leave the transaction open; nothing of this batch must remain.
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        // On a full disk, copying the log into the data and emptying it gives its room back for
        // the next try (once: an empty log has no more to give).
        if ((rc & 0xff) == SQLITE_FULL && !logEmptied_) logEmptied_ = exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)") == SQLITE_OK;
        return false;
    }
    return true;
}

namespace {

std::string uriOf(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + query;
}

// A copy of the store at `path` as `target`, without changing anything beside `path`. With a
// log beside it the game may be committing: SQLite copies what the last whole commit holds. A
// rollback journal (a kill in the middle of a commit without WAL) is copied with the file, so
// the opener rolls the copy back as it would roll back the file itself.
bool copyStore(const std::string& path, const std::string& target, std::string& error) {
    std::error_code ec;
    if (!exists(path + "-wal")) {
        for (const char* suffix : {"", "-journal"})
            if (!*suffix || exists(path + suffix))
                if (!std::filesystem::copy_file(path + suffix, target + suffix, ec))
                    return error = "cannot copy " + path + suffix + ": " + ec.message(), false;
        return true;
    }
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    int rc = sqlite3_open_v2(uriOf(path, "?mode=ro").c_str(), &from, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(from, 1000);
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        if (!backup) {
            rc = sqlite3_errcode(to);
        } else {
            while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(10);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    if (rc != SQLITE_OK) error = message(from, rc);
    sqlite3_close(to);
    sqlite3_close(from);
    return rc == SQLITE_OK;
}

}  // namespace

bool readFileStore(const std::string& path, std::vector<PrefEntry>& entries, std::string& error, std::string* notWritable) {
    if (!exists(path)) {
        error = "there is no saved-data file " + path;
        return false;
    }
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 && !ec) {
        error = "the file is empty: it holds no saved data yet";
        return false;
    }
    // The copy is opened exactly as the game opens its file (the same checks, the same recovery),
    // so what is read here is what the game would read, and nothing beside the file changes.
    std::string folder = (std::filesystem::temp_directory_path(ec) / "tsim-check-XXXXXX").string();
    if (ec || !::mkdtemp(folder.data())) {
        error = "no temporary folder for a copy of the saved data";
        return false;
    }
    const std::string copy = folder + "/prefs.sqlite";
    bool read = copyStore(path, copy, error);
    if (read) {
        SqlitePrefBackend::Opened opened = SqlitePrefBackend::open(copy);
        if (!opened.movedTo.empty()) {
            error = opened.unreadableReason;
            read = false;
        } else if (!opened.backend) {
            error = opened.error;
            read = false;
        } else {
            read = opened.backend->loadAll(entries, error);
            // The game writes its file in every frame: it must take a write as the game's would.
            std::string writeError;
            if (read && notWritable && !entries.empty() && !opened.backend->commit({entries.front()}, writeError))
                *notWritable = writeError;
            const std::string parent = std::filesystem::path(path).parent_path().string();
            if (read && notWritable && notWritable->empty() &&
                (::access(path.c_str(), W_OK) != 0 || ::access(parent.empty() ? "." : parent.c_str(), W_OK) != 0))
                *notWritable = "the file or its folder is read-only";
        }
    }
    std::filesystem::remove_all(folder, ec);
    return read;
}

OpenedFileBackend openFileBackend(const std::string& path) {
    SqlitePrefBackend::Opened opened = SqlitePrefBackend::open(path);
    return {std::move(opened.backend), std::move(opened.movedTo), std::move(opened.unreadableReason),
            std::move(opened.error)};
}

}  // namespace tsim
#endif  // __EMSCRIPTEN__
