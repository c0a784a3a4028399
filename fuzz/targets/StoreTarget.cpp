// The saved-data file as the game opens it at start. The first byte picks what the rest is:
// even, the file's own bytes (damaged, truncated, garbage, another program's database); odd, rows
// of a store of ours ("key \x1f type \x1f value" per line, any type and any value), with the
// second byte picking the layout version. Either the file opens and what it holds survives a
// commit and a restart unchanged, or it is moved aside and a fresh store opens in its place.
#include "FuzzTargets.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/store/PrefStore.h"
#include "state/SavedValueLimits.h"

namespace tsim::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path dir = [] {
        // Memory-backed where there is one: every commit syncs, and a disk makes that the run's cost.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "tsim-store-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

void clearFolder() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) fs::remove_all(entry.path(), ec);
}

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(sep, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A store file of our layout holding the given rows exactly as written, bypassing every check
// the game makes when it writes.
void writeRows(const std::string& path, std::string_view rows, int version) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string create = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;"
                               "PRAGMA user_version = " + std::to_string(version) + ";";
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    for (std::string_view line : split(rows, '\n')) {
        const auto fields = split(line, '\x1f');
        if (fields.size() != 3) continue;
        sqlite3_bind_text(insert, 1, fields[0].data(), static_cast<int>(fields[0].size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, fields[1].data(), static_cast<int>(fields[1].size()), SQLITE_TRANSIENT);
        long long number = 0;
        const auto [end, ec] = std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), number);
        if (ec == std::errc() && end == fields[2].data() + fields[2].size() && fields[1] == "int")
            sqlite3_bind_int64(insert, 3, number);
        else
            sqlite3_bind_text(insert, 3, fields[2].data(), static_cast<int>(fields[2].size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

bool sameValue(const PrefValue& a, const PrefValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    if (fa && fb) return (*fa != *fa && *fb != *fb) || std::memcmp(fa, fb, sizeof(float)) == 0;  // NaN is NaN
    return a == b;
}

}  // namespace

std::string storeFile(std::string_view bytes) {
    static const std::vector<PrefLimit> limits = SavedValueLimits::all();
    PrefStore::setLimits(limits);  // as the game starts
    clearFolder();
    const std::string path = (folder() / "prefs.sqlite").string();
    if (!bytes.empty() && (bytes[0] & 1)) {
        const int version = bytes.size() > 1 && (bytes[1] & 7) == 7 ? 2 : 1;
        writeRows(path, bytes.substr(std::min<size_t>(2, bytes.size())), version);
    } else {
        std::ofstream(path, std::ios::binary).write(bytes.data() + (bytes.empty() ? 0 : 1),
                                                     static_cast<std::streamsize>(bytes.empty() ? 0 : bytes.size() - 1));
    }

    std::string broken;
    if (!PrefStore::openFile(path)) {
        broken = "a store file could not be replaced by a fresh one: " + PrefStore::startupNotice();
    } else if (!PrefStore::startupNotice().empty() && !PrefStore::entries().empty()) {
        broken = "a file moved aside left values behind";
    } else {
        const std::vector<PrefEntry> opened = PrefStore::entries();
        PrefStore::Named::SetInt("fuzz.marker", 1);
        if (!PrefStore::commit()) {
            broken = "a commit to the opened store failed";
        } else if (!PrefStore::reopen()) {
            broken = "the store could not be read back after a commit";
        } else {
            std::vector<PrefEntry> again = PrefStore::entries();
            std::erase_if(again, [](const PrefEntry& e) { return e.key == "fuzz.marker"; });
            if (again.size() != opened.size()) broken = "a restart lost or gained keys";
            for (const PrefLimit& limit : limits)
                for (const PrefEntry& e : again)
                    if (broken.empty() && e.key == limit.key && limit.repair(e.value))
                        broken = "\"" + e.key + "\" was left holding " + describeValue(e.value);
            for (size_t i = 0; broken.empty() && i < again.size(); ++i)
                if (again[i].key != opened[i].key || !sameValue(again[i].value, opened[i].value))
                    broken = "a restart changed \"" + opened[i].key + "\"";
        }
    }
    PrefStore::useMemory();  // closes the file
    PrefStore::setLimits({});
    clearFolder();
    return broken;
}

}  // namespace tsim::fuzz
