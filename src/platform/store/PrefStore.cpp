#include "platform/store/PrefStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/FilePrefBackend.h"
#include "platform/store/MemoryPrefBackend.h"
#include "platform/store/PrefLimits.h"

namespace tsim {
namespace {

static_assert(sizeof(int) == 4, "saved integers are 32-bit");

// Together with std::equal_to<>, is_transparent lets find() take a string_view without building a
// std::string for each read.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

struct StoreState {
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> pending;  // keys changed since the last commit
    std::unique_ptr<PrefBackend> backend = std::make_unique<MemoryPrefBackend>();
    std::unordered_map<std::string, PrefLimit, KeyHash, std::equal_to<>> limits;
    std::string notice;
    PrefStore::RepairListener repairListener;
    PrefStore::SavingListener savingListener;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> overLimitTold;  // keys whose writes were kept in range
    bool failing = false;  // the last commit failed; logged and told once per failing streak
    int failedCommits = 0;
    int framesToWait = 0;   // while failing: frames whose commit is skipped before the next try
    int nextWait = 0;       // and how many the try after that waits, doubled up to kMostFramesToWait
};

// A disk that is full stays full for a while: trying every frame would write the same growing
// batch sixty times a second for nothing. The tries are spaced out up to about a second apart.
constexpr int kMostFramesToWait = 60;

StoreState& state() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static StoreState s;
    return s;
}

template <class T>
const T* lookup(std::string_view key) {
    const auto& values = state().values;
    const auto it = values.find(key);
    // A value of another kind gives null just as a missing key does, so the getters fall back to
    // their default in both cases.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void store(std::string_view key, PrefValue value) {
    StoreState& s = state();
    // Every write keeps the limits a load enforces: a value the next start would have to replace
    // is never written, so no start takes coins or progress away.
    if (const auto limit = s.limits.find(key); limit != s.limits.end())
        if (std::optional<PrefValue> sound = limit->second.repair(value)) {
            if (s.overLimitTold.insert(std::string(key)).second)
                log::warning("saved data: \"" + std::string(key) + "\" was given " + describeValue(value) +
                             ", beyond what it may hold; kept " + describeValue(*sound));
            value = std::move(*sound);
        }
    if (auto it = s.values.find(key); it != s.values.end())
        it->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
    if (s.pending.find(key) == s.pending.end()) s.pending.emplace(key);
}

// Replaces every value that does not fit its key's limit; the next commit writes the sound value.
size_t applyLimits() {
    StoreState& s = state();
    std::vector<std::pair<PrefEntry, PrefValue>> repairs;  // (key and what it held, what it holds now)
    for (auto& [key, value] : s.values) {
        const auto limit = s.limits.find(key);
        if (limit == s.limits.end()) continue;
        std::optional<PrefValue> sound = limit->second.repair(value);
        if (!sound) continue;
        log::warning("saved data: \"" + key + "\" held " + describeValue(value) + ", which the game cannot use; replaced by " +
                     describeValue(*sound));
        // The old value is moved away here, so the message above has to be worded first.
        repairs.push_back({{key, std::move(value)}, *sound});
        value = std::move(*sound);
        s.pending.insert(key);
    }
    // After the loop: the listener may write, which must not disturb the walk over the values.
    if (s.repairListener)
        for (const auto& [was, now] : repairs) s.repairListener(was.key, was.value, now);
    return repairs.size();
}

// Loads everything `backend` holds and makes it the current store.
bool install(std::unique_ptr<PrefBackend> backend) {
    StoreState& s = state();
    if (!s.pending.empty() && !PrefStore::commit())
        log::error("saved data: " + std::to_string(s.pending.size()) + " changes could not be saved to " +
                   s.backend->location() + " before switching stores");
    s.backend = std::move(backend);
    s.values.clear();
    s.pending.clear();
    s.failing = false;
    s.failedCommits = 0;
    s.framesToWait = s.nextWait = 0;
    return PrefStore::reopen();
}

#ifndef __EMSCRIPTEN__
// mkdir -p for the store's folder; true when it exists afterwards.
bool makeFolders(const std::string& folder) {
    for (size_t slash = 1; slash <= folder.size(); ++slash) {
        if (slash != folder.size() && folder[slash] != '/') continue;
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            log::error("saved data: cannot create folder " + part + ": " + std::strerror(errno));
            return false;
        }
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
#endif

}  // namespace

int PrefStore::Named::GetInt(std::string_view key, int def) {
    const int32_t* v = lookup<int32_t>(key);
    return v ? *v : def;
}

float PrefStore::Named::GetFloat(std::string_view key, float def) {
    const float* v = lookup<float>(key);
    return v ? *v : def;
}

std::string PrefStore::Named::GetString(std::string_view key, std::string_view def) {
    const std::string* v = lookup<std::string>(key);
    return v ? *v : std::string(def);
}

void PrefStore::Named::SetInt(std::string_view key, int value) { store(key, int32_t{value}); }
void PrefStore::Named::SetFloat(std::string_view key, float value) { store(key, value); }
void PrefStore::Named::SetString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

bool PrefStore::Named::HasKey(std::string_view key) { return state().values.find(key) != state().values.end(); }

MemoryPrefBackend& PrefStore::useMemory() {
    auto backend = std::make_unique<MemoryPrefBackend>();
    // Taken before the pointer is moved; the object itself stays put. The reference holds until
    // another store is installed.
    MemoryPrefBackend& ref = *backend;
    install(std::move(backend));
    state().notice.clear();
    return ref;
}

void PrefStore::reset() {
    useMemory();
    state() = StoreState{};
}

bool PrefStore::open(std::unique_ptr<PrefBackend> backend) {
    // Refused before anything changes, so the current store and its notice stay as they were.
    if (!backend) return false;
    state().notice.clear();
    return install(std::move(backend));
}

bool PrefStore::openFile(const std::string& path) {
#ifdef __EMSCRIPTEN__
    log::error("saved data: no file store in this build; " + path + " was not opened");
    useMemory();
    state().notice = "Your progress cannot be saved on this device.";
    return false;
#else
    OpenedFileBackend opened = openFileBackend(path);
    std::vector<PrefEntry> saved;
    std::string readError;
    if (!opened.backend && readFileStore(path, saved, readError)) {
        // A save that can be read but not written (a read-only folder): play goes on from it in
        // memory, and the player is told that nothing new is kept.
        log::error("saved data: cannot write " + path + ": " + opened.error + "; playing on from it without saving");
        open(std::make_unique<MemoryPrefBackend>(saved));
        state().notice = "Your progress cannot be saved: the saved-data folder cannot be written. "
                         "The game goes on from your save, but what you do now will not be kept.";
        return false;
    }
    if (!opened.backend) {
        log::error("saved data: cannot open " + path + ": " + opened.error + "; progress will not be saved");
        useMemory();
        state().notice = "Your progress cannot be saved: the saved-data file could not be opened.";
        return false;
    }
    const bool loaded = open(std::move(opened.backend));
    if (!opened.movedTo.empty()) {
        log::warning("saved data: " + path + " could not be read (" + opened.unreadableReason + "); moved it to " +
                     opened.movedTo + " and started with fresh saved data");
        const bool newer = opened.unreadableReason.rfind(kNewerVersionReason, 0) == 0;
        state().notice = (newer ? "Your saved progress was made by a newer version of the game, so this one started fresh. "
                                : "Your saved progress could not be read, so the game started fresh. ") +
                         std::string("The old file was kept as ") + opened.movedTo + ".";
    }
    return loaded;
#endif
}

std::string PrefStore::defaultFilePath(const std::string& appId) {
    // The identifier becomes a single folder name, so anything that would name no folder, the same
    // or parent folder, or a deeper path gives an empty result, which openDefault() treats as
    // having no folder.
    if (appId.empty() || appId == "." || appId == ".." || appId.find('/') != std::string::npos) return "";
    // Relative values are ignored, as the XDG base-directory rules ask.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return "";
        base = std::string(home) + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // With XDG_DATA_HOME set to "/data/" and the identifier "game" this is
    // "/data/game/prefs.sqlite".
    return base + "/" + appId + "/prefs.sqlite";
}

bool PrefStore::openDefault(const std::string& appId) {
#ifdef __EMSCRIPTEN__
    // In the browser the saved data lives in the page's IndexedDB, whatever the identifier.
    (void)appId;
    OpenedFileBackend opened = openPageBackend();
    if (!opened.backend) {
        log::error("saved data: " + opened.error + "; progress will not be kept");
        useMemory();
        state().notice = "This browser does not let the game keep your progress: it will be lost when the page closes.";
        return false;
    }
    const bool loaded = open(std::move(opened.backend));
    if (!opened.movedTo.empty()) {
        log::warning("saved data: could not be read (" + opened.unreadableReason + "); moved it to " + opened.movedTo +
                     " and started with fresh saved data");
        state().notice = "Your saved progress could not be read, so the game started fresh. The old data was kept.";
    }
    return loaded;
#else
    const std::string path = defaultFilePath(appId);
    // The empty path is tested first, so makeFolders() gets a real folder: the path up to its last
    // slash.
    if (path.empty() || !makeFolders(path.substr(0, path.rfind('/')))) {
        log::error("saved data: no folder for the saved data of \"" + appId + "\" (set XDG_DATA_HOME or HOME)");
        useMemory();
        state().notice = "Your progress cannot be saved: there is no folder for saved data.";
        return false;
    }
    return openFile(path);
#endif
}

bool PrefStore::reopen() {
    StoreState& s = state();
    // Uncommitted changes are dropped here, so a caller who wants them kept commits first, as
    // install() does. If loading then fails, the table stays empty.
    s.values.clear();
    s.pending.clear();
    std::vector<PrefEntry> loaded;
    std::string error;
    if (!s.backend->loadAll(loaded, error)) {
        log::error("saved data: cannot read " + s.backend->location() + ": " + error);
        return false;
    }
    for (auto& entry : loaded) s.values[std::move(entry.key)] = std::move(entry.value);
    // Runs after pending was cleared, so the keys it repairs stay marked for the next commit.
    // Limits outlive a change of store and apply to each one loaded later.
    applyLimits();
    return true;
}

// Replaces the whole set of limits; if a key appears twice, the last one counts. Values already
// loaded are checked at once, and the result is how many were replaced. Setters do not check
// limits, so a value set later is only tested by the next setLimits() or reopen().
size_t PrefStore::setLimits(const std::vector<PrefLimit>& limits) {
    StoreState& s = state();
    s.limits.clear();
    for (const PrefLimit& limit : limits) s.limits.insert_or_assign(limit.key, limit);
    return applyLimits();
}

const PrefLimit* PrefStore::limitOf(std::string_view key) {
    const auto& limits = state().limits;
    const auto it = limits.find(key);
    return it == limits.end() ? nullptr : &it->second;
}

void PrefStore::setRepairListener(RepairListener listener) { state().repairListener = std::move(listener); }

void PrefStore::attach(Engine& engine) {
    engine.addHook(FramePhase::EndOfFrame, [] {
        StoreState& s = state();
        if (s.failing && s.framesToWait > 0) {
            --s.framesToWait;
            return;
        }
        if (commit() || !s.failing) return;
        s.framesToWait = s.nextWait;
        s.nextWait = std::min(kMostFramesToWait, s.nextWait * 2 + 1);
    });
    engine.addHook(FramePhase::ApplicationPause, [] { commit(); });
    engine.addHook(FramePhase::ApplicationQuit, [] { commit(); });
}

bool PrefStore::commit() {
    StoreState& s = state();
    if (s.pending.empty()) return true;
    std::vector<PrefEntry> batch;
    batch.reserve(s.pending.size());
    for (const std::string& key : s.pending) batch.push_back({key, s.values.at(key)});

    std::string error;
    if (!s.backend->commit(batch, error)) {
        // Keep everything pending: the next frame tries again, and reads still see the values.
        ++s.failedCommits;
        if (!s.failing) {
            s.failing = true;
            log::error("saved data: could not save " + std::to_string(batch.size()) + " changes to " +
                       s.backend->location() + ": " + error + "; will keep trying");
            if (s.savingListener)
                s.savingListener(false, "Your progress cannot be saved right now (" + error +
                                            "). The game keeps playing and saves it as soon as it can.");
        }
        return false;
    }
    s.pending.clear();
    s.framesToWait = s.nextWait = 0;
    if (s.failing) {
        s.failing = false;
        log::info("saved data: saving works again (" + s.backend->location() + ")");
        if (s.savingListener) s.savingListener(true, "Your progress is being saved again.");
    }
    return true;
}

size_t PrefStore::pendingChanges() { return state().pending.size(); }
int PrefStore::failedCommits() { return state().failedCommits; }
bool PrefStore::saving() { return !state().failing; }
void PrefStore::setSavingListener(SavingListener listener) { state().savingListener = std::move(listener); }

// Refers to the live notice, so the text changes when another store is opened.
const std::string& PrefStore::startupNotice() { return state().notice; }

std::string PrefStore::location() { return state().backend->location(); }

std::vector<PrefEntry> PrefStore::entries() {
    std::vector<PrefEntry> all;
    for (const auto& [key, value] : state().values) all.push_back({key, value});
    // The table is a hash map with no useful order; sorting by key makes the list the same for the
    // same contents. Values not yet committed are included.
    std::sort(all.begin(), all.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return all;
}

}  // namespace tsim
