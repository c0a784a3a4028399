#pragma once
// The saved data of the game: a flat set of string keys, each holding one 32-bit integer, one
// 32-bit float or one string. Reads and writes go to an in-memory map, so a write is seen by
// every later read at once. The changes of a frame reach the disk together, in one transaction
// at the end of the frame (and at application pause and quit): a crash loses at most the frame
// in progress and never half of one. Keys are never deleted.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SavedKey.h"
#include "platform/store/PrefValue.h"

namespace tsim {

class Engine;
class PrefBackend;
class MemoryPrefBackend;
struct PrefLimit;

class PrefStore {
public:
    PrefStore() = delete;

    // An absent key, or a key that holds another type, reads as `def`, or as the key's own
    // default when none is given. Each reader and writer takes the key of its type: reading a
    // float key as an integer does not compile.
    static int GetInt(const IntKey& key) { return GetInt(key, key.absent()); }
    static int GetInt(const IntKey& key, int def) { return Named::GetInt(key.name(), def); }
    static float GetFloat(const FloatKey& key) { return GetFloat(key, key.absent()); }
    static float GetFloat(const FloatKey& key, float def) { return Named::GetFloat(key.name(), def); }
    static std::string GetString(const TextKey& key) { return GetString(key, key.absent() ? key.absent() : ""); }
    static std::string GetString(const TextKey& key, std::string_view def) { return Named::GetString(key.name(), def); }
    static void SetInt(const IntKey& key, int value) { Named::SetInt(key.name(), value); }
    static void SetFloat(const FloatKey& key, float value) { Named::SetFloat(key.name(), value); }
    static void SetString(const TextKey& key, std::string_view value) { Named::SetString(key.name(), value); }
    // A fraction into an integer key is a mistake, not a rounding.
    template <std::floating_point V>
    static void SetInt(const IntKey&, V) = delete;
    // The wallet and the books change through the ledger (rules/Ledger.h), never here.
    static int GetInt(const LedgerKey& key) { return Named::GetInt(key.name()); }
    static void SetInt(const LedgerKey&, int) = delete;
    template <class T>
    static bool HasKey(const SavedKey<T>& key) { return Named::HasKey(key.name()); }
    static bool HasKey(const LedgerKey& key) { return Named::HasKey(key.name()); }

    // By a name known only at run time (the prefs tool, scenario files, the store's own tests):
    // nothing is checked but the limits. The game's code names its keys through state/PrefKeys.h.
    struct Named {
        static int GetInt(std::string_view key, int def = 0);
        static float GetFloat(std::string_view key, float def = 0.0f);
        static std::string GetString(std::string_view key, std::string_view def = "");
        // A write replaces the key's value and, if it held another type, its type.
        static void SetInt(std::string_view key, int value);
        static void SetFloat(std::string_view key, float value);
        static void SetString(std::string_view key, std::string_view value);
        static bool HasKey(std::string_view key);
    };

    // ---- where the data lives ----
    // Each of these replaces the current store; changes not yet committed to the old one are
    // committed first.

    // A fresh, empty store in memory (the start-up default). The reference stays valid until
    // the next store is opened. The limits and listeners stay.
    static MemoryPrefBackend& useMemory();
    // The store as a fresh process has it: in memory, empty, without limits or listeners.
    static void reset();
    // Opens (creating if needed) a SQLite store file. A file that cannot be read is moved aside,
    // never deleted, and the game starts fresh with a startup notice. Returns false when no file
    // store could be opened at all: the game then runs on an in-memory store and says so in the
    // notice; that store holds the file's save when the file can be read but not written.
    static bool openFile(const std::string& path);
    // $XDG_DATA_HOME/<appId>/prefs.sqlite, or ~/.local/share/<appId>/prefs.sqlite; empty when
    // neither variable gives an absolute folder or the identifier is not a plain folder name.
    static std::string defaultFilePath(const std::string& appId);
    // openFile(defaultFilePath(appId)), creating the folders on the way.
    static bool openDefault(const std::string& appId);
    // Any backend: loads everything it holds. Returns false (and keeps an empty store on that
    // backend) when it cannot be read.
    static bool open(std::unique_ptr<PrefBackend> backend);
    // Forgets uncommitted changes and reloads what the backend holds, as a restart after a
    // crash would see it.
    static bool reopen();

    // What each key may hold (see PrefLimits.h), checked now and whenever a store is opened:
    // a value that does not fit is logged once and replaced by a sound one, which the next
    // commit saves. Returns how many values were replaced now.
    // Every write is kept inside its key's limit too (a number clamped, a text cut as a load would).
    static size_t setLimits(const std::vector<PrefLimit>& limits);
    // The limit of `key`, or null when it has none.
    static const PrefLimit* limitOf(std::string_view key);
    // Told of each value the limits replaced, after the replacement (the purchase ledger books a
    // corrected wallet); nullptr for none.
    using RepairListener = std::function<void(const std::string& key, const PrefValue& was, const PrefValue& now)>;
    static void setRepairListener(RepairListener listener);

    // ---- durability ----
    // Commits at the end of every frame, at application pause and at quit. Call once per engine.
    static void attach(Engine& engine);
    // Writes every change since the last successful commit in one transaction. When that fails
    // the changes stay pending (and readable) and the next commit tries again.
    static bool commit();
    static size_t pendingChanges();
    // Commits that failed since this store was opened; whether the last one worked.
    static int failedCommits();
    static bool saving();
    // Told, with a text for the player, when saving stops (the first commit of a failing streak
    // fails) and each time it works again; nullptr for none.
    using SavingListener = std::function<void(bool saving, const std::string& text)>;
    static void setSavingListener(SavingListener listener);

    // Text for the player when the saved data had to be set aside or cannot be saved; empty
    // when all is well.
    static const std::string& startupNotice();
    // The backend's location, for messages and tools.
    static std::string location();
    // Every key and value, sorted by key (for tools that dump the store).
    static std::vector<PrefEntry> entries();
};

}  // namespace tsim
